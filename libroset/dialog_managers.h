/*
 * Forwards the calls of the lib::Managers interface to the functions of the same names in
 * namespace managers, adding the services and, where a dialog has to run, the modal runner. The
 * main window thus needs to know the interface alone.
 */
#pragma once
// The main window's managers as Libroset's dialogs (libroset/managers), run by its modal runner.
#include "libroset/librarian_port.h"
#include "libroset/managers/managers.h"

class DialogManagers : public lib::Managers {
 public:
  DialogManagers(const svc::Services& services, ui::ModalRunner& runner) : services_(services), runner_(runner) {}

  // The main window reads its registry again on true; on false it leaves everything as shown.
  bool EditLibraries(svc::NativeWindow owner) override {
    return managers::EditLibraries(owner, services_, runner_);
  }
  bool EditClasses(svc::NativeWindow owner, const std::string& folderInUse) override {
    return managers::EditClasses(owner, services_, runner_, folderInUse);
  }
  bool EditSources(svc::NativeWindow owner, const std::string& folderInUse) override {
    return managers::EditSources(owner, services_, runner_, folderInUse);
  }
  // Gives no result, so the main window scans the styles again after each call.
  void EditStyles(svc::NativeWindow owner) override { managers::EditStyles(owner, services_, runner_); }
  void EditLineIndex(svc::NativeWindow owner, const std::string& programFolder,
                     const std::string& folderInUse) override {
    managers::EditLineIndex(owner, services_, runner_, programFolder, folderInUse);
  }
  void EditBookmarks(svc::NativeWindow owner, const std::string& programFolder,
                     const std::string& folderInUse) override {
    managers::EditBookmarks(owner, services_, runner_, programFolder, folderInUse);
  }
  void AddToBookmarks(svc::NativeWindow owner, const std::string& programFolder, const std::string& folderInUse,
                      const std::string& cardPath) override {
    managers::AddToBookmarks(owner, services_, programFolder, folderInUse, cardPath);
  }

 private:
  // Both references are borrowed: the services and the runner must outlive this object.
  const svc::Services& services_;
  ui::ModalRunner& runner_;
};
