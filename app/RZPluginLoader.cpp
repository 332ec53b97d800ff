#include "app/RZPluginLoader.h"

#include <dlfcn.h>

#include <filesystem>

RZPluginLoader::~RZPluginLoader() {
  if (handle_) {
    dlclose(handle_);
  }
}

RTCStatus RZPluginLoader::Load(const std::string& path) {
  if (!std::filesystem::exists(path)) {
    return RTCStatus::Error("module d'extension introuvable : " + path);
  }
  // The library stays mapped until the process ends, even once let go of: what it leaves
  // behind (its process-wide clipboard, data sources on the clipboard, its resource module)
  // keeps pointing into its code and data.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle_) {
    const char* why = dlerror();
    return RTCStatus::Error("impossible de charger le module d'extension " + path + " : " + (why ? why : "?"));
  }
  register_ = reinterpret_cast<RZRegisterEntry>(dlsym(handle_, "Register"));
  initPlugin_ = reinterpret_cast<RZInitPluginEntry>(dlsym(handle_, "InitPlugin"));
  if (!register_ || !initPlugin_) {
    return RTCStatus::Error("le module d'extension " + path + " n'a pas de point d'entrée " +
                            (register_ ? "InitPlugin" : "Register"));
  }
  return RTCStatus::OK();
}

std::string RZPluginLoader::DefaultPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path("libmeals.so") : self.parent_path() / "libmeals.so").string();
}
