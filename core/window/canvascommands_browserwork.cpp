// SPDX-FileCopyrightText: 2026 The calculusplots developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work in a browser: saved as a download, opened from the browser's file dialog or a
// file dropped on the page, and shared as a link to the page with the work in its fragment,
// which the page opens when it starts and whenever its fragment changes.

#include "core/window/canvascommands.h"

#include "core/document/workfile.h"
#include "core/document/worklink.h"
#include "core/window/messagebox.h"
#include "core/window/picture.h"
#include "core/window/programinfo.h"

#include <QAction>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <string>

#include <emscripten.h>
#include <emscripten/bind.h>

// clang-format off
// Puts the page's address, with the work's fragment in place of its own, on the clipboard as
// text; a write the browser refuses is told to the program (linkNotCopied below).
EM_JS(void, calculusplots_copy_link, (const char *fragment), {
    const link = location.href.split("#")[0] + "#" + UTF8ToString(fragment);
    const notCopied = error => Module.calculusplotsLinkNotCopied(
        error instanceof DOMException && error.name === "NotAllowedError");
    try {
        navigator.clipboard.writeText(link).catch(notCopied);
    } catch (error) {
        notCopied(error);
    }
});

// Hands the program one work file the user gave the page: its name and at most largest + 1
// of its bytes, so that a file larger than any work is refused by its size without being
// read whole into the page.
EM_JS(void, calculusplots_define_work_reader, (), {
    Module.calculusplotsReadWork = (file, largest) => {
        file.slice(0, largest + 1).arrayBuffer()
            .then(bytes => Module.calculusplotsOpenWork(file.name, new Uint8Array(bytes)))
            .catch(error => Module.calculusplotsWorkUnread(file.name, String(error.message || error)));
    };
});

// The browser's file dialog for a work file, of the type accept names.
EM_JS(void, calculusplots_choose_work, (const char *accept, double largest), {
    const input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(accept);
    input.id = "workFile";
    input.style.display = "none";
    input.onchange = () => {
        if (input.files.length === 1)
            Module.calculusplotsReadWork(input.files[0], largest);
        input.remove();
    };
    const old = document.getElementById("workFile");
    if (old)
        old.remove();
    document.body.appendChild(input);
    input.click();
});

// Opens the work in a file dropped anywhere on the page, before the browser's Qt sees the
// drop (which would give it without its name) and before the browser would leave the page
// to show the file; a drop of several files or of anything but a file is let go. A link
// opened again with another work in its fragment opens that work.
EM_JS(void, calculusplots_listen_for_work, (double largest), {
    const bringsFiles = event => event.dataTransfer && Array.from(event.dataTransfer.types).includes("Files");
    document.addEventListener("dragover", event => {
        if (!bringsFiles(event))
            return;
        event.preventDefault();
        event.stopPropagation();
        event.dataTransfer.dropEffect = "copy";
    }, true);
    document.addEventListener("drop", event => {
        if (!bringsFiles(event))
            return;
        event.preventDefault();
        event.stopPropagation();
        if (event.dataTransfer.files.length === 1)
            Module.calculusplotsReadWork(event.dataTransfer.files[0], largest);
    }, true);
    window.addEventListener("hashchange", () => Module.calculusplotsOpenLink(location.hash));
});

EM_JS(char *, calculusplots_page_fragment, (), {
    return stringToNewUTF8(location.hash);
});
// clang-format on

namespace {

// The commands of the page's window, which open the work that the page's address, a file
// dropped on the page or the browser's file dialog gives: a page runs one window.
QPointer<CanvasCommands> workCommands;

void openDroppedWork(const std::string &name, const std::string &bytes)
{
    if (workCommands)
        workCommands->openWork(QByteArray(bytes.data(), qsizetype(bytes.size())),
                               QString::fromStdString(name));
}

void workUnread(const std::string &name, const std::string &reason)
{
    if (workCommands)
        workCommands->refuseWorkFile(QString::fromStdString(name), QString::fromStdString(reason));
}

void openLink(const std::string &fragment)
{
    if (workCommands && fragment.size() > 1)
        workCommands->openWorkLink(QString::fromStdString(fragment));
}

// The work in the address the page was opened at, if its fragment holds one.
void openPageLink()
{
    char *fragment = calculusplots_page_fragment();
    const std::string text(fragment);
    free(fragment);
    openLink(text);
}

// The window whose work's link was last copied, which tells the user when the browser did
// not take it.
QPointer<QWidget> linkingWindow;

void linkNotCopied(bool refused)
{
    if (linkingWindow)
        showWarning(linkingWindow, QStringLiteral("Ссылка не скопирована"),
                    QStringLiteral("Не удалось скопировать ссылку на работу в буфер обмена: %1. "
                                   "Сохраните работу командой «Сохранить работу…» и отправьте "
                                   "файл.")
                        .arg(refused ? QStringLiteral("браузер не дал странице доступа к нему "
                                                      "(нет разрешения, или страница была не в "
                                                      "фокусе)")
                                     : QStringLiteral("браузер не даёт странице писать в него")));
}

} // namespace

EMSCRIPTEN_BINDINGS(calculusplots_work)
{
    emscripten::function("calculusplotsLinkNotCopied", &linkNotCopied);
    emscripten::function("calculusplotsOpenWork", &openDroppedWork);
    emscripten::function("calculusplotsWorkUnread", &workUnread);
    emscripten::function("calculusplotsOpenLink", &openLink);
}

void CanvasCommands::saveWork()
{
    // A browser saves by downloading, once the menu that gave the command has returned.
    QTimer::singleShot(0, this, [this] {
        const workfile::Writing writing = workData();
        if (!writing.refusal.isEmpty()) {
            showWarning(m_window, QStringLiteral("Работа не сохранена"), writing.refusal);
            return;
        }
        const QString command = QString::fromLatin1(m_program.command);
        QFileDialog::saveFileContent(writing.data, command + QLatin1Char('.') + command);
    });
}

void CanvasCommands::openWorkCommand()
{
    // The browser's own file dialog; the page reads the file chosen, unless it is larger
    // than any work file, and hands over its name and bytes.
    const QByteArray accept = (QStringLiteral(".") + workfile::suffixOf(workFormat())).toUtf8();
    calculusplots_choose_work(accept.constData(), double(workfile::largestFileSize(workFormat())));
}

void CanvasCommands::addPlatformWorkCommands()
{
    auto *link = new QAction(QStringLiteral("Копировать ссылку на работу"), m_picture);
    link->setObjectName(QStringLiteral("copyWorkLink"));
    connect(link, &QAction::triggered, this, &CanvasCommands::copyWorkLink);
    m_picture->addAction(link);

    // The page's address and the files dropped on it reach the window's commands, once the
    // window runs: a page runs one program's window.
    workCommands = this;
    calculusplots_define_work_reader();
    calculusplots_listen_for_work(double(workfile::largestFileSize(workFormat())));
    QTimer::singleShot(0, this, [] { openPageLink(); });
}

void CanvasCommands::copyWorkLink()
{
    const workfile::Writing writing = workData();
    if (!writing.refusal.isEmpty()) {
        showWarning(m_window, QStringLiteral("Ссылка не скопирована"), writing.refusal);
        return;
    }
    linkingWindow = m_window;
    const QByteArray fragment = worklink::fragment(writing.data).toLatin1();
    calculusplots_copy_link(fragment.constData());
}
