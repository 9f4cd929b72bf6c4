#include "Esperas.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>

namespace {

// Silent on a timeout: esperar means to time out, and tieneElFoco says more
// than a timeout would.
bool correrHasta(const std::function<bool()>& condicion, int ms)
{
    wxStopWatch reloj;
    while (!condicion()) {
        if (reloj.Time() > ms)
            return false;
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return true;
}

} // namespace

void esperar(int ms)
{
    correrHasta([] { return false; }, ms);
}

bool esperarHasta(const std::string& que, const std::function<bool()>& condicion, int ms)
{
    if (correrHasta(condicion, ms))
        return true;
    // After gtest's own lines so far, which go to stdout.
    std::fflush(stdout);
    std::fprintf(stderr, "timed out after %d ms waiting for %s\n", ms, que.c_str());
    return false;
}

testing::AssertionResult tieneElFoco(wxWindow* control, int ms)
{
    if (correrHasta([control] { return wxWindow::FindFocus() == control; }, ms))
        return testing::AssertionSuccess();
    wxWindow* foco = wxWindow::FindFocus();
    return testing::AssertionFailure()
           << "the focus did not reach " << control->GetName() << " within " << ms
           << " ms: it is on " << (foco != nullptr ? foco->GetName() : wxString("nothing"));
}
