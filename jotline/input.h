#pragma once
// CInput: Jotline's topmost input box. Shows the whole output file, saves the typed text back,
// and hides itself or its text on two global hot keys. Every way out (Quit, back to the settings,
// Esc, closing, the end of the Windows session) saves what was typed; a save that fails asks
// whether to leave without it.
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
  void OnCancel() override;  // Esc: saves and goes back to the settings dialog
  void OnHotKey(int id) override;
  // The Windows session is about to end: saves what was typed; false keeps the session when the
  // text could not be saved and the user chose to stay.
  bool OnQueryEndSession();
  // The session ends now: what was typed since is saved, the hot keys go.
  void OnEndSession();
  bool OnKeyBeforeDispatch(int key, bool isCharacter) override;
  void OnSize(int width, int height) override;
  // The text button's picture for the new DPI, and the text box fitted to the rescaled strip.
  void OnDpiChanged() override;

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
  // Writes the box's text; false, with the user told, when it could not be written. An empty box
  // writes nothing and counts as saved.
  bool Save();
  // The box holds text that is not in the output file.
  bool HoldsUnsavedText() const;
  // Saves what is unsaved before the window is left; when that fails, asks whether to leave
  // without it. False: the user stays.
  bool SavedForLeaving();
  // Saves, releases the hot keys and ends the window with `result`, unless the user stays.
  void Leave(int result);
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
  std::string savedText_;  // the box's text as loaded or last saved
  svc::Colour border_, text_, background_;
  int x_ = 0, y_ = 0, cx_ = 0, cy_ = 0;
};
