// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/drawing/keptdrawing.h"
#include "core/drawing/scene.h"
#include "core/drawing/worldmap.h"

#include <QFrame>

/// The canvas control: a framed drawing area that shows a scene, the document that keeps
/// everything drawn. Covering, resizing or minimising the window loses nothing; only taking
/// graphs back takes them off. The control keeps the scene's size and device pixel ratio in step
/// with its drawing area and repaints when a graph is drawn. With the keyboard focus its frame
/// takes the highlight colour; the drawing area is left as drawn. Screen readers meet it as
/// a graphic, which AT-SPI shows as an image.
class Picture : public QFrame {
    Q_OBJECT

public:
    explicit Picture(QWidget *parent = nullptr);

    /// The picture shown: the graphs drawn so far and the image they are drawn into.
    const Scene &scene() const { return m_scene; }
    Scene &scene() { return m_scene; }

    /// The mapping from the current world window onto the drawing area, in logical pixels.
    WorldMap worldMap() const { return m_scene.worldMap(); }

    /// The size of the drawing area inside the frame, in logical pixels.
    QSize areaSize() const { return contentsRect().size(); }

    /// Draws a graph into the scene over what is already drawn, keeps it there, and shows it.
    void draw(const KeptDrawing &drawing);

    /// Shades the last graph's figure beneath it with shade, and shows it (Scene::shadeLast).
    void shadeLast(void (*shade)(Canvas &canvas, const GraphInputs &inputs));

    /// Takes the last graph back, and shows what was drawn before it (Scene::undoLast).
    void undoLast();

    /// Takes every graph back, and shows the blank drawing area (Scene::clear).
    void clear();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Gives the scene the drawing area's size and the widget's device pixel ratio.
    void fitScene();

    Scene m_scene;
};
