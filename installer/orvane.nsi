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

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvane"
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

Section "Orvane" SecPrograms
  SectionIn RO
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
