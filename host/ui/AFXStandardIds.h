#pragma once
// The framework's standard ids: the end codes of dialogs and message boxes, which are also
// the ids of their buttons, and the commands of the File and Edit menus that every window
// answers in its own way.

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

constexpr unsigned kCmdFileNew = 57600;
constexpr unsigned kCmdFileClose = 57602;
constexpr unsigned kCmdFileSave = 57603;
constexpr unsigned kCmdFileSaveAs = 57604;

constexpr unsigned kCmdEditClear = 57632;
constexpr unsigned kCmdEditCopy = 57634;
constexpr unsigned kCmdEditCut = 57635;
constexpr unsigned kCmdEditPaste = 57637;
constexpr unsigned kCmdEditSelectAll = 57642;
constexpr unsigned kCmdEditUndo = 57643;
constexpr unsigned kCmdEditRedo = 57644;

constexpr unsigned kCmdAppAbout = 57664;
constexpr unsigned kCmdAppExit = 57665;
