// meals-make-menu-store FILE ITEMS: makes a store holding one menu of ITEMS text lines
// ("Article 1", ...), for the browser front end's figures (tests/browser/figures.mjs),
// since the menu table itself grows no further than its rows.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/RZMealsHost.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[2]) <= 0) {
    std::fprintf(stderr, "usage : meals-make-menu-store FICHIER ARTICLES\n");
    return 2;
  }
  RZHostOptions options;
  options.storePath = argv[1];
  RZMealsHost host;
  if (RTCStatus status = host.Start(options); !status.ok()) {
    std::fprintf(stderr, "%s\n", status.message().c_str());
    return 1;
  }
  const std::string name = "Grand menu";
  AFXPtrLock<RZRTCObject> made =
      RZObjectFactory::Instance().CreateDoc(kMenuTag, name, "", RZWorldMap::Instance().GetFileDefaultCollectionId(kMenuTag));
  auto* menu = dynamic_cast<RZMenu*>(made.Get());
  if (menu == nullptr) return 1;
  menu->SetTitle(name);
  const int items = std::atoi(argv[2]);
  for (int i = 1; i <= items; ++i) {
    AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
    item->SetType('T');
    item->SetText("Article " + std::to_string(i));
  }
  if (menu->Commit(0) == 0) {
    std::fprintf(stderr, "%s\n", menu->GetLastError().c_str());
    return 1;
  }
  return 0;
}
