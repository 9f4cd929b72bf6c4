// Runs the GUI tests inside a real toolkit application.

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

#include "Marco.h"

namespace {

// Ends the process when a test hangs, so that a modal loop that nobody
// ends cannot stop the run.
class Vigilante : public testing::EmptyTestEventListener
{
public:
    // Each start bumps turno, and a detached thread keeps the value it saw. After 60 s it exits
    // only if turno still holds that value, meaning no later start or end has happened. Example: a
    // start makes turno 5 and the thread keeps 5. The end makes it 6, so that thread later finds
    // 6, not 5, and does nothing.
    void OnTestStart(const testing::TestInfo& info) override
    {
        nombre = std::string(info.test_suite_name()) + "." + info.name();
        ++turno;
        int mio = turno;
        std::thread([this, mio] {
            std::this_thread::sleep_for(std::chrono::seconds(60));
            if (turno == mio) {
                std::fprintf(stderr, "watchdog: %s hung for 60 s\n", nombre.c_str());
                // _exit ends the process at once, without atexit handlers or stdio flushing, so a
                // test stuck in a modal loop cannot block the exit. Code 3 marks a hang rather
                // than a failed test.
                _exit(3);
            }
        }).detach();
    }
    void OnTestEnd(const testing::TestInfo&) override { ++turno; }

private:
    // Atomic because the watchdog threads read it while the test thread writes it.
    std::atomic<int> turno{0};
    std::string nombre;
};

// Installed as the toolkit's assertion handler, so a toolkit assertion becomes a nonfatal failure
// of the running test, with file, line, function and condition in the report.
void alAfirmar(const wxString& archivo, int linea, const wxString& funcion,
               const wxString& condicion, const wxString& mensaje)
{
    ADD_FAILURE() << "toolkit assertion at " << archivo << ":" << linea << " in " << funcion << ": "
                  << condicion << " " << mensaje;
}

class AppPruebas : public wxApp
{
public:
    bool OnInit() override { return true; }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing tests needs no display, so it returns before the toolkit is started.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    testing::UnitTest::GetInstance()->listeners().Append(new Vigilante);

    wxApp::SetInstance(new AppPruebas);
    // wxEntryStart initialises the toolkit without running its main loop, which leaves
    // RUN_ALL_TESTS to drive the windows. Exit code 2 tells a start-up failure apart from test
    // failures.
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is there an X server?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    registrarTahoma();
    wxSetAssertHandler(alAfirmar);
    wxLog::SetActiveTarget(new wxLogStderr);

    // Runs only after the toolkit, font registration, assertion handler and log target are all in
    // place.
    int resultado = RUN_ALL_TESTS();

    wxEntryCleanup();
    return resultado;
}
