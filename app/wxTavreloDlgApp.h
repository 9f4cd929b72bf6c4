/*
 * Declares the wxWidgets application class; its OnInit opens the main dialog.
 */
#ifndef TAVRELO_WXTAVRELODLGAPP_H
#define TAVRELO_WXTAVRELODLGAPP_H

#include <wx/app.h>

class wxTavreloDlgApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(wxTavreloDlgApp);

#endif
