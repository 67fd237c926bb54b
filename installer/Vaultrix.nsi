; The Windows installer of Vaultrix, built with makensis on the build machine.
; STAGE names the folder that holds what is installed: Vaultrix.exe,
; vaultrix-data.exe, mxskin30.skn, the language files and the Help folder.
Unicode true
; The 64-bit program gets a 64-bit installer (TARGET amd64-unicode), which
; also runs where no 32-bit Windows layer is present.
!ifdef TARGET
  Target ${TARGET}
!endif
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!ifndef STAGE
  !error "makensis -DSTAGE=<folder> -DOUTFILE=<installer.exe> Vaultrix.nsi"
!endif
!ifndef VERSION
  !define VERSION "1.0.0"
!endif

Name "Vaultrix"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Meridon\Vaultrix"
InstallDirRegKey HKLM "Software\Meridon\Vaultrix" "InstallDir"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Vaultrix"
VIAddVersionKey "CompanyName" "Meridon Software"
VIAddVersionKey "FileDescription" "Vaultrix installer"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "(C) 2026 Meridon Software"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section "Vaultrix"
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  File "${STAGE}/Vaultrix.exe"
  File "${STAGE}/vaultrix-data.exe"
  File "${STAGE}/mxskin30.skn"
  File /nonfatal "${STAGE}/*.lng"
  File /r "${STAGE}/Help"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The data folder and its tables are made only when there is none: a
  ; user's register is never overwritten (the tool refuses a folder that
  ; holds table files, and the test below skips it altogether).
  IfFileExists "$APPDATA\Meridon\Vaultrix\Data\PinCode.DB" data_done
    nsExec::ExecToLog '"$INSTDIR\vaultrix-data.exe" init'
    Pop $0
    StrCmp $0 "0" data_done
      MessageBox MB_ICONEXCLAMATION|MB_OK "The data folder could not be made (code $0). Run $\"vaultrix-data init$\" from the program folder." /SD IDOK
  data_done:

  ; The program finds its skin and language files in the folder it is
  ; started in, so the shortcuts start it in the program's folder.
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\Vaultrix"
  CreateShortcut "$SMPROGRAMS\Vaultrix\Vaultrix.lnk" "$INSTDIR\Vaultrix.exe"
  CreateShortcut "$SMPROGRAMS\Vaultrix\Uninstall Vaultrix.lnk" "$INSTDIR\Uninstall.exe"
  CreateShortcut "$DESKTOP\Vaultrix.lnk" "$INSTDIR\Vaultrix.exe"

  WriteRegStr HKLM "Software\Meridon\Vaultrix" "InstallDir" "$INSTDIR"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix" "DisplayName" "Vaultrix"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix" "Publisher" "Meridon Software"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix" "DisplayIcon" "$INSTDIR\Vaultrix.exe"
  WriteRegStr HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix" "UninstallString" '"$INSTDIR\Uninstall.exe"'
SectionEnd

; The register stays: uninstalling removes the program, never the data.
Section "Uninstall"
  SetShellVarContext all
  Delete "$DESKTOP\Vaultrix.lnk"
  RMDir /r "$SMPROGRAMS\Vaultrix"
  Delete "$INSTDIR\Vaultrix.exe"
  Delete "$INSTDIR\vaultrix-data.exe"
  Delete "$INSTDIR\mxskin30.skn"
  Delete "$INSTDIR\*.lng"
  RMDir /r "$INSTDIR\Help"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vaultrix"
  DeleteRegKey HKLM "Software\Meridon\Vaultrix"
SectionEnd
