#include "Prueba.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <cstring>

#include <gtest/gtest.h>

void esperar(int ms)
{
    wxStopWatch reloj;
    do {
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    } while (reloj.Time() < ms);
}

bool esperarHasta(const std::function<bool()>& condicion, int ms)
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

void pulsar(wxButton* boton)
{
    wxCommandEvent evento(wxEVT_BUTTON, boton->GetId());
    evento.SetEventObject(boton);
    boton->ProcessWindowEvent(evento);
}

void pedirCierre(wxWindow* ventana)
{
    // What the toolkit does on the window manager's close request.
    ventana->Close();
}

void teclear(const wxString& texto)
{
    // The simulator presses no Shift of its own: upper case and the shifted
    // signs of a US keyboard need it held.
    static const char conShift[] = "~!@#$%^&*()_+{}|:\"<>?";
    static const char sinShift[] = "`1234567890-=[]\\;',./";
    wxUIActionSimulator simulador;
    for (wxString::const_iterator it = texto.begin(); it != texto.end(); ++it) {
        wxUniChar::value_type c = (*it).GetValue();
        const char* signo = c < 0x80 && c != 0 ? std::strchr(conShift, static_cast<int>(c)) : nullptr;
        if (c >= 'A' && c <= 'Z')
            simulador.Char(static_cast<int>(c - 'A' + 'a'), wxMOD_SHIFT);
        else if (signo != nullptr)
            simulador.Char(sinShift[signo - conShift], wxMOD_SHIFT);
        else
            simulador.Char(static_cast<int>(c));
        esperar(5);
    }
    esperar(50);
}

void tecla(int codigo, int modificadores)
{
    wxUIActionSimulator simulador;
    simulador.Char(codigo, modificadores);
    esperar(100);
}

void enfocar(wxWindow* control)
{
    wxWindow* arriba = wxGetTopLevelParent(control);
    if (arriba != nullptr) {
        arriba->Raise();
        // Without a window manager the X server gives the keys to the window
        // under the pointer.
        wxUIActionSimulator simulador;
        wxRect r = arriba->GetScreenRect();
        simulador.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    }
    control->SetFocus();
    EXPECT_TRUE(esperarHasta([control] { return wxWindow::FindFocus() == control; }))
        << "the focus did not reach " << control->GetName();
}

Dialogos::Dialogos()
{
    Register();
}

Dialogos::~Dialogos()
{
    Unregister();
    EXPECT_EQ(esperados.size(), 0u) << "dialogs that the test expected were never shown";
}

void Dialogos::mensaje(int respuesta)
{
    esperados.push_back({Esperado::MENSAJE, respuesta, nullptr});
}

void Dialogos::ventana(std::function<void(wxDialog*)> guion)
{
    esperados.push_back({Esperado::VENTANA, wxID_NONE, std::move(guion)});
}

void Dialogos::responder(int resultado, std::function<void(wxDialog*)> preparar)
{
    esperados.push_back({Esperado::RESPUESTA, resultado, std::move(preparar)});
}

void Dialogos::falla(wxDialog* d)
{
    ADD_FAILURE() << "unexpected kind of dialog: " << d->GetTitle();
    if (d->IsModal())
        d->EndModal(wxID_CANCEL);
}

int Dialogos::Enter(wxDialog* dialogo)
{
    // Some dialogs (the save-file dialog) pass the hook again from inside
    // their own ShowModal: that is the same dialog, already being run.
    if (abiertos.count(dialogo) != 0)
        return wxID_NONE;

    titulos.push_back(dialogo->GetTitle());
    wxMessageDialogBase* caja = dynamic_cast<wxMessageDialogBase*>(dialogo);
    if (caja != nullptr)
        mensajes.push_back({caja->GetMessage(), caja->GetCaption(), caja->GetMessageDialogStyle()});

    if (esperados.empty()) {
        ADD_FAILURE() << "unexpected dialog \"" << dialogo->GetTitle() << "\""
                      << (caja ? " saying \"" + caja->GetMessage() + "\"" : wxString());
        return wxID_CANCEL;
    }
    Esperado e = std::move(esperados.front());
    esperados.pop_front();

    switch (e.tipo) {
    case Esperado::MENSAJE:
        if (caja == nullptr) {
            ADD_FAILURE() << "expected a message box, got \"" << dialogo->GetTitle() << "\"";
            return wxID_CANCEL;
        }
        return e.resultado;
    case Esperado::RESPUESTA:
        if (e.guion)
            e.guion(dialogo);
        return e.resultado;
    case Esperado::VENTANA:
        abiertos.insert(dialogo);
        if (caja != nullptr) {
            // A real message box would wait for a click that never comes.
            ADD_FAILURE() << "expected a window, got the message \"" << caja->GetMessage() << "\"";
            return wxID_OK;
        }
        break;
    }

    // Runs once the dialog is shown and its modal loop is dispatching events.
    std::function<void(wxDialog*)> guion = std::move(e.guion);
    wxTheApp->CallAfter([dialogo, guion] {
        esperarHasta([dialogo] { return dialogo->IsShownOnScreen(); });
        guion(dialogo);
    });
    return wxID_NONE;
}

void Dialogos::Exit(wxDialog* dialogo)
{
    abiertos.erase(dialogo);
}
