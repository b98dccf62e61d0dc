#pragma once
// CJotApp: reads Jotline's command line and configuration file, then alternates between the
// settings dialog and the input window until the user quits.
#include <string>

#include "services/services.h"
#include "ui/dialog_windows.h"

class CJotApp {
 public:
  CJotApp(const svc::Services& services, ui::ModalRunner& runner) : services_(services), runner_(runner) {}

  // The whole life of the program; returns when Jotline ends.
  void Run(const std::string& commandLine);

  const std::string& ConfigPath() const { return configPath_; }

 private:
  const svc::Services& services_;
  ui::ModalRunner& runner_;
  std::string configPath_ = "orvane.jotline.conf";
  bool showSettings_ = true;
  bool runInput_ = true;
};
