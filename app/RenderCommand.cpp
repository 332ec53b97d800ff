#include "app/RenderCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/DemoDialog.h"
#include "app/FileOutput.h"
#include "app/SampleCalendar.h"
#include "app/SampleMenu.h"
#include "app/SamplePlan.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/CDialog.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr const char* kUsage =
    "usage : meals render demo --out FICHIER.svg\n"
    "        meals render menu-editor --out FICHIER.svg\n"
    "        meals render plan-editor --out FICHIER.svg\n"
    "        meals render month --out FICHIER.svg\n"
    "        meals render meals --mode menu|week|month --out FICHIER.svg\n";
constexpr int kFrame = 1;     // the window's outline
constexpr int kCaption = 24;  // the caption bar's height
// The plug-in's menu editor and meal-plan editor are the dialogs made from these templates.
constexpr unsigned kMenuEditorTemplate = 9102;
constexpr unsigned kPlanEditorTemplate = 9105;
// The Meals window, and its button that shows the month calendar.
constexpr unsigned kMealsWindowTemplate = 9101;
constexpr unsigned kMealsMonthButton = 9211;
// The size of the Meals view, below the main window's menu bar, for the editors: an editor
// gets the Meals window's large area, wide enough for the header on one line and tall
// enough for every line of the sample.
constexpr int kViewWidth = 900;
constexpr int kViewHeight = 560;

int Usage(const std::string& message) {
  std::fprintf(stderr, "meals render : %s\n%s", message.c_str(), kUsage);
  return 2;
}

int Failed(const std::string& message) {
  std::fprintf(stderr, "meals render : %s\n", message.c_str());
  return 1;
}

// The frame and caption bar of a top-level window around a client area of `window`'s size,
// then what the screen shows there: `shown`'s drawing, moved by `offset` (`window`'s place in
// `shown`), below the caption.
AFXDisplayList Framed(CWnd& window, CWnd& shown, CPoint offset, const std::string& caption, CSize* size) {
  const CRect client = window.GetClientRect();
  *size = CSize(client.Width() + 2 * kFrame, client.Height() + kCaption + 2 * kFrame);
  CDC dc(CRect(CPoint(0, 0), *size));
  dc.FillSolidRect(CRect(CPoint(0, 0), *size), RGB(0x3c, 0x4a, 0x57));
  dc.FillSolidRect(CRect(kFrame, kFrame, size->cx - kFrame, kFrame + kCaption), RGB(0x4f, 0x6d, 0x8a));
  dc.SelectObject(CFont("Sans", 14, 700));
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(caption, CRect(kFrame + 8, kFrame, size->cx - kFrame - 30, kFrame + kCaption),
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The close box.
  const CRect close(size->cx - kFrame - 22, kFrame + 4, size->cx - kFrame - 6, kFrame + 20);
  dc.FillSolidRect(close, RGB(0xc8, 0x4b, 0x3c));
  dc.DrawText("\xC3\x97", close, DT_CENTER | DT_VCENTER | DT_SINGLELINE);  // U+00D7
  dc.SetViewportOrg(kFrame, kFrame + kCaption);
  dc.IntersectClipRect(client);
  dc.OffsetViewportOrg(-offset.x, -offset.y);
  AFXWindowPainter::PaintTree(shown, dc);
  return dc.TakeDisplayList();
}

// The old picture at `out`, if any, stays whole until the new one is written.
int WritePicture(const AFXDisplayList& list, CSize size, const std::string& out) {
  const RTCStatus status = WriteFileReplacing(out, AFXSvgRenderer(size).Render(list));
  return status.ok() ? 0 : Failed(status.message());
}

int RenderDemo(const std::string& out) {
  DemoDialog dialog;
  if (!dialog.Create()) {
    return Failed("la fenêtre de démonstration n'a pas pu être créée");
  }
  CSize size;
  const AFXDisplayList list = Framed(dialog, dialog, CPoint(), dialog.GetWindowText(), &size);
  return WritePicture(list, size, out);
}

// The dialog made from `templateId` in `window`'s tree, `window` included; null when none.
// Found by a property of the host's dialog class, since the plug-in's own classes are not
// known here.
CDialog* FindDialog(CWnd& window, unsigned templateId) {
  if (auto* dialog = dynamic_cast<CDialog*>(&window); dialog != nullptr && dialog->GetTemplateId() == templateId) {
    return dialog;
  }
  for (std::size_t i = 0; i < window.GetChildCount(); ++i) {
    if (CDialog* found = FindDialog(*window.GetChild(i), templateId)) {
      return found;
    }
  }
  return nullptr;
}

// A folder of the command's own, removed with everything in it when the command ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error) {
      // The system's temporary folder ($TMPDIR) is missing or not a folder.
      const char* named = std::getenv("TMPDIR");
      failure_ = std::string("le dossier temporaire ") + (named != nullptr ? named : "") + " n'est pas utilisable (" +
                 DescribeSystemError(error.value()) + ")";
      return;
    }
    std::string name = (parent / "meals-render-XXXXXX").string();
    if (mkdtemp(name.data()) != nullptr) {
      path_ = name;
    } else {
      failure_ = "impossible de créer un dossier dans " + parent.string() + " (" + DescribeSystemError(errno) + ")";
    }
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Empty when the folder could not be made; GetFailure then says why.
  const std::filesystem::path& GetPath() const { return path_; }
  const std::string& GetFailure() const { return failure_; }

 private:
  std::filesystem::path path_;
  std::string failure_;
};

// Starts the host on a store in `folder`, so that the person's store is never opened.
RTCStatus StartOnSampleStore(RZMealsHost& host, const TemporaryFolder& folder, const RZHostOptions& options) {
  if (folder.GetPath().empty()) {
    return RTCStatus::Error(folder.GetFailure());
  }
  RZHostOptions sampleOptions = options;
  sampleOptions.storePath = (folder.GetPath() / "exemple.db").string();
  return host.Start(sampleOptions);
}

// What an editor render shows: the sample document that the host opens in the Meals view,
// and the editor that shows it there.
struct EditorSample {
  RTCStatus (*create)();
  RTCTag kind;
  const char* title;
  unsigned editorTemplate;
  const char* caption;  // before the title in the caption bar
  const char* missing;  // the failure when the editor does not show
};

int RenderEditor(const EditorSample& sample, const std::string& out, const RZHostOptions& options) {
  const TemporaryFolder folder;
  RZMealsHost host;
  RTCStatus status = StartOnSampleStore(host, folder, options);
  if (status.ok()) status = sample.create();
  if (status.ok()) status = host.OpenView(sample.kind, sample.title);
  if (!status.ok()) {
    return Failed(status.message());
  }
  RZMainFrame* frame = host.GetMainFrame();
  const int menuBarHeight = frame->GetClientRect().Height() - frame->GetViewArea().Height();
  frame->MoveWindow(CRect(0, 0, kViewWidth, kViewHeight + menuBarHeight));
  // The idle work a person's screen would have done: command states (the quantity button's
  // text) and the painting that follows.
  AFXEventQueue::Instance().RunUntilIdle();
  CDialog* editor = FindDialog(*frame, sample.editorTemplate);
  if (editor == nullptr || !editor->IsWindowVisible()) {
    return Failed(sample.missing);
  }
  // The editor lets the Meals window's background show through it: the picture is the part
  // of the Meals window that the editor covers.
  CWnd& meals = *editor->GetParent();
  CRect place = editor->GetWindowRect();
  meals.ScreenToClient(&place);
  CSize size;
  const AFXDisplayList list =
      Framed(*editor, meals, place.TopLeft(), std::string(sample.caption) + " \xE2\x80\x93 " + sample.title, &size);  // U+2013
  return WritePicture(list, size, out);
}

const EditorSample kMenuSample{CreateSampleMenu, kMenuTag, kSampleMenuTitle, kMenuEditorTemplate, "Menu",
                               "la vue Menus n'a pas montré l'éditeur de menus"};
const EditorSample kPlanSample{CreateSamplePlan, kMealplanTag, kSamplePlanTitle, kPlanEditorTemplate, "Planification",
                               "la vue Menus n'a pas montré l'éditeur de planifications"};

// The plug-in's month view of a sample calendar with its mini calendar beside it, from a
// temporary store of the command's own.
int RenderMonth(const std::string& out, const RZHostOptions& options) {
  const TemporaryFolder folder;
  RZMealsHost host;
  RTCStatus status = StartOnSampleStore(host, folder, options);
  SampleCalendarWindow window;
  if (status.ok()) status = window.Create();
  if (!status.ok()) {
    return Failed(status.message());
  }
  AFXEventQueue::Instance().RunUntilIdle();
  CSize size;
  const AFXDisplayList list = Framed(window, window, CPoint(), "Calendrier", &size);
  return WritePicture(list, size, out);
}

// What `meals render meals` shows of the Meals window, by its --mode.
struct MealsMode {
  const char* name;
  bool openCalendar;          // the view opens the calendar rather than the sample menu
  unsigned buttonToPress;     // then the person presses this button of the window (0: none)
  const char* buttonText;     // ... whose text names it in a failure
  unsigned editorTemplate;    // the editor the large area shows (0: neither editor)
};

const MealsMode kMealsModes[] = {
    {"menu", false, 0, "", kMenuEditorTemplate},
    {"week", true, 0, "", kPlanEditorTemplate},
    {"month", true, kMealsMonthButton, "Mois", 0},
};

const MealsMode* FindMealsMode(const std::string& name) {
  for (const MealsMode& mode : kMealsModes) {
    if (name == mode.name) return &mode;
  }
  return nullptr;
}

// Presses the window's button `id` as a person would: only when it shows and is enabled.
bool PressButton(CWnd& window, unsigned id) {
  auto* button = dynamic_cast<CButton*>(window.GetDlgItem(id));
  if (button == nullptr || !button->IsWindowVisible() || !button->IsWindowEnabled()) {
    return false;
  }
  button->Click();
  AFXEventQueue::Instance().RunUntilIdle();
  return true;
}

// The Meals window in the host's main frame, on a sample store of the command's own: a few
// menus, a meal plan and a calendar with meals this month.
int RenderMeals(const MealsMode& mode, const std::string& out, const RZHostOptions& options) {
  const TemporaryFolder folder;
  RZMealsHost host;
  AFXPtrLock<RZCalendar> calendar;
  RTCStatus status = StartOnSampleStore(host, folder, options);
  if (status.ok()) status = CreateSampleMenus();
  if (status.ok()) status = CreateSamplePlan();
  if (status.ok()) status = CreateSampleCalendar(calendar);
  if (status.ok()) {
    status = mode.openCalendar ? host.OpenView(kCalendarTag, calendar->GetName()) : host.OpenView(kMenuTag, kSampleMenuTitle);
  }
  if (!status.ok()) {
    return Failed(status.message());
  }
  RZMainFrame& frame = *host.GetMainFrame();
  // The idle work a person's screen would have done: the window's posted messages, the
  // command states and the painting that follows.
  AFXEventQueue::Instance().RunUntilIdle();
  CDialog* meals = FindDialog(frame, kMealsWindowTemplate);
  if (meals == nullptr || !meals->IsWindowVisible()) {
    return Failed("la vue Menus n'a pas montré la fenêtre Meals");
  }
  if (mode.buttonToPress != 0 && !PressButton(*meals, mode.buttonToPress)) {
    return Failed(std::string("le bouton « ") + mode.buttonText + " » de la fenêtre Meals n'est pas disponible");
  }
  // The large area shows the mode's editor, or neither for the month calendar.
  for (unsigned editorTemplate : {kMenuEditorTemplate, kPlanEditorTemplate}) {
    CDialog* editor = FindDialog(*meals, editorTemplate);
    if ((editor != nullptr && editor->IsWindowVisible()) != (editorTemplate == mode.editorTemplate)) {
      return Failed(std::string("la fenêtre Meals ne montre pas ce que demande --mode ") + mode.name);
    }
  }
  CSize size;
  const AFXDisplayList list = Framed(frame, frame, CPoint(), frame.GetWindowText(), &size);
  return WritePicture(list, size, out);
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, const RZHostOptions& options) {
  std::string what;
  std::string out;
  std::string mode;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out") {
      if (i + 1 >= args.size()) return Usage("l'option --out attend un nom de fichier");
      out = args[++i];
    } else if (args[i] == "--mode") {
      if (i + 1 >= args.size()) return Usage("l'option --mode attend menu, week ou month");
      mode = args[++i];
    } else if (what.empty()) {
      what = args[i];
    } else {
      return Usage("argument en trop : " + args[i]);
    }
  }
  if (what.empty()) return Usage("que faut-il dessiner ?");
  if (what != "demo" && what != "menu-editor" && what != "plan-editor" && what != "month" && what != "meals") {
    return Usage("fenêtre inconnue : " + what + " (connues : demo, menu-editor, plan-editor, month, meals)");
  }
  const MealsMode* mealsMode = nullptr;
  if (what == "meals") {
    if (mode.empty()) return Usage("l'option --mode menu|week|month est obligatoire pour meals");
    mealsMode = FindMealsMode(mode);
    if (mealsMode == nullptr) return Usage("mode inconnu : " + mode + " (connus : menu, week, month)");
  } else if (!mode.empty()) {
    return Usage("l'option --mode ne vaut que pour meals");
  }
  if (out.empty()) return Usage("l'option --out FICHIER.svg est obligatoire");

  AFXWindowPainter::Install();
  if (mealsMode != nullptr) return RenderMeals(*mealsMode, out, options);
  if (what == "month") return RenderMonth(out, options);
  if (what == "plan-editor") return RenderEditor(kPlanSample, out, options);
  return what == "demo" ? RenderDemo(out) : RenderEditor(kMenuSample, out, options);
}
