; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows program's installer, made by makensis when the program is built. The build
; passes VERSION, VENDOR, PROGRAM, ICON, README, FONT_LICENCE, LICENCE (when the sources have
; one) and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
; The same bytes from every build of one commit: no file's time goes into the installer.
SetDateSave off

!include "FileFunc.nsh"
LoadLanguageFile "${NSISDIR}\Contrib\Language files\Russian.nlf"
Icon "${ICON}"
UninstallIcon "${ICON}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Brivolt"

Name "Brivolt ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Brivolt"
; A reinstall offers the folder chosen before.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetRegView 64
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "/oname=brivolt.exe" "${PROGRAM}"
  File "/oname=README.txt" "${README}"
  File "/oname=LGPL-2.1.txt" "${FONT_LICENCE}"
  !ifdef LICENCE
    File "/oname=LICENSE.txt" "${LICENCE}"
  !endif
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "$SMPROGRAMS\Brivolt.lnk" "$INSTDIR\brivolt.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Brivolt ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${VENDOR}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\brivolt.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetRegView 64
  SetShellVarContext all
  Delete "$SMPROGRAMS\Brivolt.lnk"
  Delete "$INSTDIR\brivolt.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LGPL-2.1.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
