/*
 * Implements the modal-dialog hook that scripts every dialog the program opens. The three queuing
 * calls append to a deque, and Enter consumes it front first, one entry per dialog. Enter records
 * the title and, for a message box, its text, caption and style. It then either returns the
 * entry's result, so the dialog is never shown, or returns wxID_NONE so the dialog runs for real
 * while the script is posted to run inside its modal loop. The destructor fails the test if any
 * queued entry was never used.
 */
#include "Dialogos.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <string>

#include "Esperas.h"
#include "Marco.h"

Dialogos::Dialogos()
{
    // Registering here lets the hook see every dialog from the moment the fixture is built until
    // it is destroyed.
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
        // Exit removes the dialog again, so only a reentry during its own ShowModal is skipped by
        // the check above.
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
    // CallAfter posts the script to the event loop, and the wait then runs events until the dialog
    // is on screen. This way its controls exist and can take focus before the script touches them.
    wxTheApp->CallAfter([dialogo, guion] {
        esperarHasta("\"" + dialogo->GetTitle().utf8_string() + "\" to show on screen",
                     [dialogo] { return dialogo->IsShownOnScreen(); });
        guion(dialogo);
    });
    return wxID_NONE;
}

void Dialogos::Exit(wxDialog* dialogo)
{
    abiertos.erase(dialogo);
}

void comprobarQueTermina(wxDialog* d, const char* paso)
{
    if (!esperarHasta(
            std::string("the window to end after ") + paso, [d] { return !d->IsModal(); }, 2000)) {
        ADD_FAILURE() << paso << " did not end the window";
        // Ending the window by force lets ShowModal return, so the test goes on to report the
        // failure instead of blocking.
        d->EndModal(RESULTADO_CANCELADO);
    }
}
