#ifndef TAVRELO_ESPERAS_H
#define TAVRELO_ESPERAS_H

// Running the toolkit's events while a test waits for the windows.

#include <wx/window.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Runs the toolkit's pending events (idle time included) for `ms` milliseconds.
void esperar(int ms);

// Runs events until `condicion` holds or `ms` milliseconds have gone by;
// returns whether it held. A timeout is told on stderr, with `que`, what the
// test waited for ("the window to close").
bool esperarHasta(const std::string& que, const std::function<bool()>& condicion, int ms = 3000);

// Waits until `control` has the keyboard focus; a failure names the window
// that has it instead.
testing::AssertionResult tieneElFoco(wxWindow* control, int ms = 3000);

#endif
