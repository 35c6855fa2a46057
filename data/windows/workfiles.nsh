; SPDX-FileCopyrightText: 2026 The calculusplots developers
; SPDX-License-Identifier: GPL-3.0-or-later
;
; The installer's association of each program's work file (NAME.areaplot, NAME.crossplot)
; with its program, and the uninstaller's removal of it, included by the installer's script
; (cmake/WindowsPackaging.cmake). The keys go under Software\Classes of the hive that the
; installer's own keys use (SHCTX: HKLM when it installs for all users, HKCU for one user).
; A program's ProgID, calculusplots.PROGRAM.1, is the installer's alone and goes whole; the
; extension's key is shared with whatever else opens such files, so only the values the
; installer wrote are taken out of it, and its default only while it still names the ProgID.

!include LogicLib.nsh

; The ProgID of PROGRAM's work file, with DESCRIPTION as the name Windows shows for the type,
; the program's icon and the command that opens a file; the extension names the ProgID as
; its default and among the ProgIDs that open it.
!macro CalculusplotsAssociate PROGRAM DESCRIPTION
    WriteRegStr SHCTX "Software\Classes\calculusplots.${PROGRAM}.1" "" "${DESCRIPTION}"
    WriteRegStr SHCTX "Software\Classes\calculusplots.${PROGRAM}.1\DefaultIcon" "" \
        "$INSTDIR\bin\${PROGRAM}.exe,0"
    WriteRegStr SHCTX "Software\Classes\calculusplots.${PROGRAM}.1\shell\open\command" "" \
        '"$INSTDIR\bin\${PROGRAM}.exe" "%1"'
    WriteRegStr SHCTX "Software\Classes\.${PROGRAM}" "" "calculusplots.${PROGRAM}.1"
    WriteRegStr SHCTX "Software\Classes\.${PROGRAM}" "Content Type" "application/x-${PROGRAM}"
    WriteRegStr SHCTX "Software\Classes\.${PROGRAM}\OpenWithProgids" "calculusplots.${PROGRAM}.1" ""
!macroend

; Takes out what CalculusplotsAssociate wrote, leaving the extension to a program that has
; taken it since.
!macro CalculusplotsDissociate PROGRAM
    Push $0
    ReadRegStr $0 SHCTX "Software\Classes\.${PROGRAM}" ""
    ${If} $0 == "calculusplots.${PROGRAM}.1"
        DeleteRegValue SHCTX "Software\Classes\.${PROGRAM}" ""
        ReadRegStr $0 SHCTX "Software\Classes\.${PROGRAM}" "Content Type"
        ${If} $0 == "application/x-${PROGRAM}"
            DeleteRegValue SHCTX "Software\Classes\.${PROGRAM}" "Content Type"
        ${EndIf}
    ${EndIf}
    DeleteRegValue SHCTX "Software\Classes\.${PROGRAM}\OpenWithProgids" "calculusplots.${PROGRAM}.1"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.${PROGRAM}\OpenWithProgids"
    DeleteRegKey /ifempty SHCTX "Software\Classes\.${PROGRAM}"
    DeleteRegKey SHCTX "Software\Classes\calculusplots.${PROGRAM}.1"
    Pop $0
!macroend

; Tells Explorer that the associations changed, so that it shows the files' new icons and
; opens them with their program at once.
!macro CalculusplotsAssociationsChanged
    ; SHCNE_ASSOCCHANGED, SHCNF_IDLIST
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend
