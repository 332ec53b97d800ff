#pragma once
// The shapes of the structured resources: dialog templates, menus and accelerator tables.
// Resource sets fill them in code; windows, menus and tables are built from them.
#include <string>
#include <vector>

#include "host/ui/CRect.h"

// One control of a dialog template. `rect` is in dialog units.
struct AFXDialogItemTemplate {
  unsigned id = 0;
  std::string className;  // "Button", "Static", "RichEdit", "ComboBox", "ListBox", "Tab", ...
  std::string text;       // UTF-8
  CRect rect;
  unsigned style = 0;     // WS_ bits and the class's own low bits
};

// A dialog: its size in dialog units, caption, font and controls in tab order.
struct AFXDialogTemplate {
  unsigned id = 0;
  std::string caption;
  CRect rect;  // dialog units; the position is used for child dialogs
  unsigned style = 0;
  std::string fontName = "MS Shell Dlg";
  int fontPoints = 8;
  std::vector<AFXDialogItemTemplate> items;
};

// Flags of menu items.
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_DISABLED = 0x0002;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_POPUP = 0x0010;
constexpr unsigned MF_SEPARATOR = 0x0800;
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_BYPOSITION = 0x0400;
constexpr unsigned MF_ENABLED = 0x0000;
constexpr unsigned MF_UNCHECKED = 0x0000;

// One item of a menu resource: a command, a separator or a pop-up with its items. The text
// keeps its "&" mnemonic and its "\t" accelerator part.
struct AFXMenuItemTemplate {
  std::string text;
  unsigned id = 0;
  unsigned flags = MF_STRING;
  std::vector<AFXMenuItemTemplate> items;  // for MF_POPUP
};

struct AFXMenuTemplate {
  unsigned id = 0;
  std::vector<AFXMenuItemTemplate> items;
};

// Flags of accelerator entries. Entries name virtual keys; FSHIFT, FCONTROL and FALT say
// which modifiers must be held (and no others).
constexpr unsigned FVIRTKEY = 0x01;
constexpr unsigned FNOINVERT = 0x02;
constexpr unsigned FSHIFT = 0x04;
constexpr unsigned FCONTROL = 0x08;
constexpr unsigned FALT = 0x10;

struct AFXAccelEntry {
  unsigned flags = FVIRTKEY;
  unsigned key = 0;
  unsigned command = 0;
};

struct AFXAccelTemplate {
  unsigned id = 0;
  std::vector<AFXAccelEntry> entries;
};
