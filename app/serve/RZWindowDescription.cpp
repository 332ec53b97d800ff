#include "app/serve/RZWindowDescription.h"

#include <nlohmann/json.hpp>

#include "host/ui/AFXVerticalScroll.h"
#include "host/ui/CMenu.h"
#include "host/ui/CWnd.h"
#include "host/ui/controls/AFXComboBox.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/AFXMediaPlayer.h"
#include "host/ui/controls/AFXMenuBar.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/controls/CStatic.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/paint/CDC.h"

namespace {

using Json = nlohmann::json;

// The ARIA role of a control; empty for what is only drawn (static texts, frames).
std::string RoleOf(const CWnd& window) {
  if (const auto* button = dynamic_cast<const CButton*>(&window)) {
    switch (button->GetStyle() & BS_TYPEMASK) {
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX: return "checkbox";
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON: return "radio";
      case BS_GROUPBOX: return "group";
      default: return "button";
    }
  }
  if (dynamic_cast<const RZRichEdit*>(&window)) return "textbox";
  if (dynamic_cast<const AFXComboBox*>(&window)) return "combobox";
  if (dynamic_cast<const CListBox*>(&window)) return "listbox";
  if (dynamic_cast<const AFXTableControl*>(&window)) return "grid";
  if (dynamic_cast<const CTabCtrl*>(&window)) return "tablist";
  if (dynamic_cast<const AFXMediaPlayer*>(&window)) return "img";
  if (dynamic_cast<const AFXMenuBar*>(&window)) return "menubar";
  return {};
}

// What a label reads: "&" marks and a closing colon dropped.
std::string LabelText(const std::string& text) {
  std::string plain = CMenu::PlainText(text);
  while (!plain.empty() && (plain.back() == ':' || plain.back() == ' ' || plain.back() == '\xA0')) plain.pop_back();
  // A no-break space before the colon is two bytes in UTF-8.
  if (plain.size() >= 2 && plain.compare(plain.size() - 2, 2, "\xC2\xA0") == 0) plain.resize(plain.size() - 2);
  return plain;
}

// The text of the tab whose page holds `window` (the page itself or one of its
// ancestors); empty when no tab shows it.
std::string TabOf(const CWnd& window) {
  for (const CWnd* page = &window; page->GetParent() != nullptr; page = page->GetParent()) {
    // A tab control keeps its pages beside it or inside it.
    for (const CWnd* holder : {page->GetParent(), page->GetParent()->GetParent()}) {
      if (holder == nullptr) continue;
      for (std::size_t i = 0; i < holder->GetChildCount(); ++i) {
        const auto* tabs = dynamic_cast<const CTabCtrl*>(holder->GetChild(i));
        if (tabs == nullptr) continue;
        for (int tab = 0; tab < tabs->GetItemCount(); ++tab) {
          if (tabs->GetItemPage(tab) == page) return LabelText(tabs->GetItemText(tab));
        }
      }
    }
  }
  return {};
}

// The names of a tab control's tabs, as a person lists them.
std::string TabNames(const CTabCtrl& tabs) {
  std::string names;
  for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
    if (tab > 0) names += ", ";
    names += LabelText(tabs.GetItemText(tab));
  }
  return names;
}

// A field is named by its label, as a person reads a form: the text just left of it on the
// same line, else the one just above it; a list with no label by the tab that shows it.
std::string NameOf(const CWnd& window, const std::string& role) {
  if (role == "button" || role == "checkbox" || role == "radio" || role == "group") {
    return LabelText(window.GetWindowText());
  }
  if (role == "menubar") return "Barre de menus";
  if (const auto* tabs = dynamic_cast<const CTabCtrl*>(&window)) return TabNames(*tabs);
  const CWnd* parent = window.GetParent();
  if (parent == nullptr || (role != "textbox" && role != "combobox" && role != "listbox")) return {};
  const CRect field = window.GetRectInParent();
  const CWnd* left = nullptr;
  const CWnd* above = nullptr;
  for (std::size_t i = 0; i < parent->GetChildCount(); ++i) {
    const CWnd* label = parent->GetChild(i);
    if (dynamic_cast<const CStatic*>(label) == nullptr || label->GetWindowText().empty() || !label->IsWindowVisible()) continue;
    const CRect r = label->GetRectInParent();
    const bool sameLine = r.top < field.bottom && r.bottom > field.top;
    if (sameLine && r.right <= field.left + 2 && (left == nullptr || r.right > left->GetRectInParent().right)) left = label;
    const bool overColumn = r.left < field.right && r.right > field.left;
    if (overColumn && r.bottom <= field.top + 2 && (above == nullptr || r.bottom > above->GetRectInParent().bottom)) above = label;
  }
  const CWnd* label = left != nullptr ? left : above;
  if (label != nullptr) return LabelText(label->GetWindowText());
  return role == "listbox" ? TabOf(window) : std::string();
}

CRect PlaceIn(const CWnd& window, const CWnd& top) {
  CRect r = window.GetWindowRect();
  top.ScreenToClient(&r);
  return r;
}

void AddPlace(Json& json, const CRect& r) {
  json["x"] = r.left;
  json["y"] = r.top;
  json["w"] = r.Width();
  json["h"] = r.Height();
}

// One item of a control that holds several (a title of a menu bar, a tab), `r` in the
// control's client coordinates.
Json DescribeItem(const char* role, const std::string& name, CRect r, const CWnd& control, const CWnd& top) {
  control.ClientToScreen(&r);
  top.ScreenToClient(&r);
  Json item;
  item["role"] = role;
  item["name"] = name;
  AddPlace(item, r);
  return item;
}

// The titles of a menu bar, as menu items that open a menu.
Json DescribeTitles(const AFXMenuBar& bar, const CWnd& top) {
  Json titles = Json::array();
  for (int i = 0; i < bar.GetTitleCount(); ++i) {
    Json title = DescribeItem("menuitem", CMenu::PlainText(bar.GetTitleText(i)), bar.GetTitleRect(i), bar, top);
    title["enabled"] = bar.IsTitleEnabled(i);
    title["expanded"] = bar.GetOpenTitle() == i;
    titles.push_back(std::move(title));
  }
  return titles;
}

// The tabs of a tab control, the shown one selected.
Json DescribeTabs(const CTabCtrl& tabs, const CWnd& top) {
  Json items = Json::array();
  for (int i = 0; i < tabs.GetItemCount(); ++i) {
    Json tab = DescribeItem("tab", LabelText(tabs.GetItemText(i)), tabs.GetItemRect(i), tabs, top);
    tab["enabled"] = tabs.IsWindowEnabled();
    tab["selected"] = tabs.GetCurSel() == i;
    items.push_back(std::move(tab));
  }
  return items;
}

void DescribeControls(const CWnd& window, const CWnd& top, Json& controls, Json& scrollBars) {
  for (std::size_t i = 0; i < window.GetChildCount(); ++i) {
    const CWnd& child = *window.GetChild(i);
    if (!child.IsWindowVisible()) continue;
    const std::string role = RoleOf(child);
    if (!role.empty()) {
      Json control;
      control["id"] = child.GetSafeHwnd();
      control["role"] = role;
      control["name"] = NameOf(child, role);
      AddPlace(control, PlaceIn(child, top));
      control["enabled"] = child.IsWindowEnabled();
      if (const auto* button = dynamic_cast<const CButton*>(&child); button && (role == "checkbox" || role == "radio")) {
        control["checked"] = button->GetCheck() != 0;
      }
      if (role == "textbox") control["value"] = child.GetWindowText();
      if (const auto* bar = dynamic_cast<const AFXMenuBar*>(&child)) control["items"] = DescribeTitles(*bar, top);
      if (const auto* tabs = dynamic_cast<const CTabCtrl*>(&child)) control["items"] = DescribeTabs(*tabs, top);
      controls.push_back(std::move(control));
    }
    if (const auto* scrolling = dynamic_cast<const AFXVerticalScroll*>(&child); scrolling && (child.GetStyle() & WS_VSCROLL)) {
      CRect r = PlaceIn(child, top);
      r.left = r.right - AFXVerticalScroll::kBarWidth;
      Json bar;
      bar["id"] = child.GetSafeHwnd();
      bar["name"] = NameOf(child, role);
      AddPlace(bar, r);
      bar["pos"] = scrolling->GetVScrollPos();
      bar["range"] = scrolling->GetVScrollRange();
      bar["page"] = scrolling->GetVScrollPage();
      scrollBars.push_back(std::move(bar));
    }
    DescribeControls(child, top, controls, scrollBars);
  }
}

void DescribeLayers(CWnd& window, AFXHandle parent, const RZWindowDescription::PictureSource& pictures, Json& layers) {
  Json layer;
  layer["id"] = window.GetSafeHwnd();
  layer["parent"] = parent;
  AddPlace(layer, parent == 0 ? window.GetClientRect() : window.GetRectInParent());
  if (std::optional<std::string> svg = pictures(window)) layer["svg"] = std::move(*svg);
  layers.push_back(std::move(layer));
  // Earlier children lie above later ones, as the painter paints them.
  for (std::size_t i = window.GetChildCount(); i-- > 0;) {
    CWnd& child = *window.GetChild(i);
    if (child.IsWindow() && (child.GetStyle() & WS_VISIBLE) != 0) DescribeLayers(child, window.GetSafeHwnd(), pictures, layers);
  }
}

}  // namespace

std::string RZWindowDescription::Picture(CWnd& window) {
  const CRect client = window.GetClientRect();
  CDC dc(client);
  dc.IntersectClipRect(client);
  window.Invalidate(true);
  window.DispatchPaint(dc);
  // A top-level window lies on a white ground, as on a desktop; a child on its parent.
  AFXSvgRenderer renderer(client.Size(), window.GetParent() == nullptr ? std::optional<COLORREF>(RGB(255, 255, 255)) : std::nullopt);
  renderer.SetIdPrefix("w" + std::to_string(window.GetSafeHwnd()) + "-");
  std::string svg = renderer.Render(dc.TakeDisplayList());
  // Drawn inside the page, the picture needs no XML declaration.
  if (svg.rfind("<?xml", 0) == 0) svg.erase(0, svg.find('\n') + 1);
  return svg;
}

std::string RZWindowDescription::Describe(CWnd& window, const PictureSource& pictures) {
  Json json;
  json["id"] = window.GetSafeHwnd();
  AddPlace(json, window.GetWindowRect());
  json["title"] = window.GetWindowText();
  json["enabled"] = window.IsWindowEnabled();
  Json layers = Json::array();
  DescribeLayers(window, 0, pictures, layers);
  json["layers"] = std::move(layers);
  Json controls = Json::array();
  Json scrollBars = Json::array();
  DescribeControls(window, window, controls, scrollBars);
  json["controls"] = std::move(controls);
  json["scroll"] = std::move(scrollBars);
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
