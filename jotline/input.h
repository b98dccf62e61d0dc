#pragma once
// CInput: Jotline's topmost input box. Shows the whole output file, saves the typed text back,
// and hides itself or its text on two global hot keys.
#include <string>

#include "services/services.h"
#include "ui/dialog.h"

class CInput : public ui::Dialog {
 public:
  // The smallest window, in pixels at 96 DPI.
  static constexpr int kMinWidth = 141;
  static constexpr int kMinHeight = 39;

  CInput(const std::string& configPath, const svc::Services& services);

  void OnInitDialog() override;
  void OnCommand(int id, int code) override;
  void OnOK() override;      // the Enter key's default OK: ignored, only Quit ends Jotline
  void OnCancel() override;  // Esc: back to the settings dialog without saving
  void OnHotKey(int id) override;
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  void OnSize(int width, int height) override;

  // For painting: the face, the text background and the colour the typed text is drawn in.
  svc::Colour BorderColour() const { return border_; }
  svc::Colour BackgroundColour() const { return background_; }
  svc::Colour DrawnTextColour() const { return textShown_ ? text_ : background_; }
  bool TextShown() const { return textShown_; }
  bool WindowShown() const { return windowShown_; }
  bool Large() const { return large_; }

 private:
  void ReadConfiguration();
  void PlaceWindow();
  // The text box below the button strip, for a window of `width` x `height`.
  void SizeTextBox(int width, int height);
  void LoadText();
  void Save();
  // Tells the user that the output file's text is not all in the box, so it is not saved over.
  void ReportNotLoadedWhole();
  void InsertTab();
  void ToggleText();
  void ToggleWindow();
  void ToggleSize();
  void UnregisterHotKeys();
  // Shows a button's pressed image for a moment while its action runs.
  void Press(int buttonId, int pressedBitmap);
  void Release(int buttonId, int restBitmap);

  std::string configPath_;
  const svc::Services& services_;
  std::string outputFile_;
  long windowHotKey_ = 0;
  long textHotKey_ = 0;
  bool windowShown_ = true;
  bool textShown_ = true;
  bool large_ = false;
  bool initialised_ = false;
  // The output file holds more than the box could be given (it could not be read, or the box
  // cut it): saving would replace it with less, so Save leaves it alone.
  bool keepOutputFile_ = false;
  svc::Colour border_, text_, background_;
  int x_ = 0, y_ = 0, cx_ = 0, cy_ = 0;
};
