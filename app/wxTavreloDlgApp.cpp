#include "wxTavreloDlgApp.h"

#include "Marco.h"
#include "wxTavreloDlg.h"

wxIMPLEMENT_APP(wxTavreloDlgApp);

bool wxTavreloDlgApp::OnInit()
{
    // wxApp::OnInit is not called: the program takes no command-line options.
    registrarTahoma();
    wxTavreloDlg* ventana = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition,
                                             wxDefaultSize, ESTILO_INGRESO);
    SetTopWindow(ventana);
    ventana->Show(true);
    return true;
}

int wxTavreloDlgApp::OnExit()
{
    return 0;
}
