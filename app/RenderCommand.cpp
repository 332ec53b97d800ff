#include "app/RenderCommand.h"

#include <cstdio>
#include <fstream>

#include "app/DemoDialog.h"
#include "host/ui/paint/AFXSvgRenderer.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr const char* kUsage = "usage : meals render demo --out FICHIER.svg\n";
constexpr int kFrame = 1;     // the window's outline
constexpr int kCaption = 24;  // the caption bar's height

int Usage(const std::string& message) {
  std::fprintf(stderr, "meals render : %s\n%s", message.c_str(), kUsage);
  return 2;
}

// The frame and caption bar of a top-level window around its client area, then the
// client's own drawing below the caption.
AFXDisplayList Framed(CWnd& window, CSize* size) {
  const CRect client = window.GetClientRect();
  *size = CSize(client.Width() + 2 * kFrame, client.Height() + kCaption + 2 * kFrame);
  CDC dc(CRect(CPoint(0, 0), *size));
  dc.FillSolidRect(CRect(CPoint(0, 0), *size), RGB(0x3c, 0x4a, 0x57));
  dc.FillSolidRect(CRect(kFrame, kFrame, size->cx - kFrame, kFrame + kCaption), RGB(0x4f, 0x6d, 0x8a));
  dc.SelectObject(CFont("Sans", 14, 700));
  dc.SetTextColor(RGB(255, 255, 255));
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(window.GetWindowText(), CRect(kFrame + 8, kFrame, size->cx - kFrame - 30, kFrame + kCaption),
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The close box.
  const CRect close(size->cx - kFrame - 22, kFrame + 4, size->cx - kFrame - 6, kFrame + 20);
  dc.FillSolidRect(close, RGB(0xc8, 0x4b, 0x3c));
  dc.DrawText("\xC3\x97", close, DT_CENTER | DT_VCENTER | DT_SINGLELINE);  // U+00D7
  dc.SetViewportOrg(kFrame, kFrame + kCaption);
  dc.IntersectClipRect(client);
  AFXWindowPainter::PaintTree(window, dc);
  return dc.TakeDisplayList();
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args) {
  std::string what;
  std::string out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--out") {
      if (i + 1 >= args.size()) return Usage("l'option --out attend un nom de fichier");
      out = args[++i];
    } else if (what.empty()) {
      what = args[i];
    } else {
      return Usage("argument en trop : " + args[i]);
    }
  }
  if (what.empty()) return Usage("que faut-il dessiner ?");
  if (what != "demo") return Usage("fenêtre inconnue : " + what + " (connue : demo)");
  if (out.empty()) return Usage("l'option --out FICHIER.svg est obligatoire");

  AFXWindowPainter::Install();
  DemoDialog dialog;
  if (!dialog.Create()) {
    std::fprintf(stderr, "meals render : la fenêtre de démonstration n'a pas pu être créée\n");
    return 1;
  }
  CSize size;
  const AFXDisplayList list = Framed(dialog, &size);
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << AFXSvgRenderer(size).Render(list);
  file.close();
  if (!file) {
    std::fprintf(stderr, "meals render : impossible d'écrire %s\n", out.c_str());
    return 1;
  }
  return 0;
}
