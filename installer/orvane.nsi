; The per-user installer of Orvane, Libroset and Jotline (makensis -INPUTCHARSET UTF8).
; The build passes VERSION, PUBLISHER, OUTFILE, the three programs, HELP and DATA (the shipped
; data folder). The programs write their data below their own folder, so the folder is the
; user's: no administrator rights, and the data in it outlives upgrades and the uninstaller.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh
!include Sections.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
; Where the settings page puts the command that starts Orvane with Windows.
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "VOSK.Orvane.Run"
!define STARTMENU "$SMPROGRAMS\Orvane"

Name "Orvane ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Orvane"
; An upgrade goes where the last installation went.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Orvane ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=2052 "ProductName" "Orvane"
VIAddVersionKey /LANG=2052 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=2052 "FileDescription" "Orvane 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\Orvane.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

; The uninstaller's components page offers "删除所有资料", off unless the user ticks it.
!define MUI_COMPONENTSPAGE_NODESC
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

; A program that runs from the install folder holds its .exe open: replacing or removing the
; programs then would leave a half-replaced installation. Windows refuses to open a running
; program's file for writing, so each is opened that way first; the user closes the programs and
; tries again, or gives up with nothing changed. A silent run cannot ask: it ends with exit code 3.
!macro ProgramsClosedCheck un
Function ${un}ProgramHeld
  ; $R0: a program's path; $R1 on return: "held" or "".
  StrCpy $R1 ""
  IfFileExists "$R0" 0 done
  ClearErrors
  FileOpen $R2 "$R0" a
  IfErrors 0 +3
    StrCpy $R1 "held"
    Goto done
  FileClose $R2
  done:
FunctionEnd

Function ${un}EnsureProgramsClosed
  again:
  StrCpy $R3 ""
  StrCpy $R0 "$INSTDIR\Orvane.exe"
  Call ${un}ProgramHeld
  StrCmp $R1 "held" 0 +2
    StrCpy $R3 "$R3$\r$\n  Orvane"
  StrCpy $R0 "$INSTDIR\Libroset.plus.EXE"
  Call ${un}ProgramHeld
  StrCmp $R1 "held" 0 +2
    StrCpy $R3 "$R3$\r$\n  Libroset"
  StrCpy $R0 "$INSTDIR\tools\jotline\jotline.exe"
  Call ${un}ProgramHeld
  StrCmp $R1 "held" 0 +2
    StrCpy $R3 "$R3$\r$\n  Jotline"
  StrCmp $R3 "" closed
  IfSilent 0 +3
    SetErrorLevel 3
    Quit
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
    "以下程序正在从 $INSTDIR 运行:$R3$\r$\n$\r$\n请先关闭它们, 然后点 “重试”。点 “取消” 则不做任何改动而退出。" \
    IDRETRY again
  SetErrorLevel 3
  Quit
  closed:
FunctionEnd
!macroend
!insertmacro ProgramsClosedCheck ""
!insertmacro ProgramsClosedCheck "un."

Section "Orvane" SecPrograms
  SectionIn RO
  Call EnsureProgramsClosed
  ; The programs are always replaced.
  SetOverwrite on
  SetOutPath "$INSTDIR"
  File "${ORVANE_EXE}"
  File "${LIBROSET_EXE}"
  File "${HELP}"
  SetOutPath "$INSTDIR\tools\jotline"
  File "${JOTLINE_EXE}"

  ; Data files are added only where none exists: each may hold what the user typed or chose
  ; (settings, launch lists, the library registry, Jotline's settings, the default library).
  SetOverwrite off
  SetOutPath "$INSTDIR"
  File /r "${DATA}/*"
  SetOutPath "$INSTDIR\datumlib\default"
  File /r "${DATA}/set/null.daum/*"
  ; Folders the programs write into but never create.
  CreateDirectory "$INSTDIR\note"
  CreateDirectory "$INSTDIR\communication"
  SetOverwrite on

  SetOutPath "$INSTDIR"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateDirectory "${STARTMENU}"
  CreateShortCut "${STARTMENU}\Orvane.lnk" "$INSTDIR\Orvane.exe" "" "$INSTDIR\Orvane.exe" 0
  CreateShortCut "${STARTMENU}\Libroset.lnk" "$INSTDIR\Libroset.plus.EXE" "" "$INSTDIR\Libroset.plus.EXE" 0
  ; Jotline runs from its own folder with its settings file, as the bar starts it.
  SetOutPath "$INSTDIR"
  CreateShortCut "${STARTMENU}\Jotline.lnk" "$INSTDIR\tools\jotline\jotline.exe" \
    "-C tools\jotline\orvane.jotline.conf" "$INSTDIR\tools\jotline\jotline.exe" 0
  CreateShortCut "${STARTMENU}\卸载 Orvane.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Orvane"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Orvane.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "un.Orvane" UnSecPrograms
  SectionIn RO
  Call un.EnsureProgramsClosed
  Delete "$INSTDIR\Orvane.exe"
  Delete "$INSTDIR\Libroset.plus.EXE"
  Delete "$INSTDIR\orvane.chm"
  Delete "$INSTDIR\tools\jotline\jotline.exe"
  Delete "$INSTDIR\uninstall.exe"
  Delete "${STARTMENU}\Orvane.lnk"
  Delete "${STARTMENU}\Libroset.lnk"
  Delete "${STARTMENU}\Jotline.lnk"
  Delete "${STARTMENU}\卸载 Orvane.lnk"
  RMDir "${STARTMENU}"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; Windows would otherwise try to start the removed program at every logon. The machine's value
  ; goes only where the uninstaller has the rights; the settings page writes the user's otherwise.
  DeleteRegValue HKCU "${RUN_KEY}" "${RUN_VALUE}"
  DeleteRegValue HKLM "${RUN_KEY}" "${RUN_VALUE}"
SectionEnd

; Off by default, and never chosen by a silent uninstall: the notes, cards and settings stay.
Section /o "un.删除所有资料" UnSecData
  SetOutPath "$TEMP"
  RMDir /r "$INSTDIR"
SectionEnd

Section "-un.Tidy"
  ; Folders left empty by the programs' removal go; the data folders stay.
  RMDir "$INSTDIR\tools\jotline"
  RMDir "$INSTDIR\tools"
  RMDir "$INSTDIR"
SectionEnd

; "/DELETEDATA" on the uninstaller's command line ticks "删除所有资料" as the user would on its
; components page: a silent uninstall keeps the data unless it is given.
Function un.onInit
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/DELETEDATA" $R1
  IfErrors +2
    SectionSetFlags ${UnSecData} ${SF_SELECTED}
FunctionEnd
