/*
 * Tests the attendance window reached by signing in as an ordinary user. The Asistencia fixture
 * adds user 200 "Ana" with password "x" and keeps a pointer to the stored entry. Its ingresar
 * queues a script for the attendance window, then signs in. After each sign-in the tests read the
 * events appended to that user: the type from the choice, the justification as code-page bytes
 * with line breaks turned into LF, and the time stamp. They also check that cancelling, closing
 * and Escape record nothing, and that the sign-in window comes back empty with the focus in the
 * DNI field.
 */
#include <wx/choice.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/display.h>

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Marco.h"
#include "Prueba.h"
#include "wxAsistenciaDlg.h"
#include "wxTavreloDlg.h"

namespace {

// The sign-in window with one ordinary user, who signs in to the real
// attendance window.
class Asistencia : public ConIngreso
{
protected:
    void SetUp() override
    {
        ConIngreso::SetUp();
        // agregar's result points at the stored user, so its events can be read after each window
        // ends.
        usuario = agregar(200, "Ana", "x");
    }

    // Signs the user in; `guion` runs in the attendance window once it is shown.
    void ingresar(std::function<void(wxAsistenciaDlg*)> guion)
    {
        dialogos.ventana<wxAsistenciaDlg>(std::move(guion));
        ConIngreso::ingresar(wxT("200"), wxT("x"));
    }

    // Callers assert first that at least one event exists, so the index is never below zero.
    const Evento* ultimo() { return usuario->eventos.obtener(usuario->eventos.cantidad - 1); }

    Usuario* usuario = nullptr;
};

TEST_F(Asistencia, OpensMaximisedWithFocusOnTheChoiceShowingIngreso)
{
    ingresar([](wxAsistenciaDlg* d) {
        EXPECT_EQ(d->GetTitle(), wxT("Asistencia"));
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"Ana\""));
        EXPECT_EQ(d->GetRect(), wxGetClientDisplayRect());
        EXPECT_EQ(d->WxChoice1->GetStringSelection(), wxT("Ingreso"));
        ASSERT_EQ(d->WxChoice1->GetCount(), 4u);
        EXPECT_EQ(d->WxChoice1->GetString(3), wxT("Vuelta de almorzar"));
        EXPECT_EQ(d->WxMemo1->GetValue(), wxString());
        EXPECT_EQ(d->GetDefaultItem(), d->WxAceptar);
        comprobarTahoma20(d);
        comprobarTextosCaben(d);

        // The toolkit reports no focus for a choice it has not been told to
        // focus since, so ask the keyboard: Down moves a focused choice on,
        // and letters reach the memo only if it has the focus.
        esperar(200);
        // Down moves a focused choice from Ingreso (0) to Salida (1). The letters must not appear
        // in the memo.
        tecla(WXK_DOWN);
        teclear(wxT("zq"));
        EXPECT_EQ(d->WxChoice1->GetStringSelection(), wxT("Salida"));
        EXPECT_EQ(d->WxMemo1->GetValue(), wxString());
        pulsar(d->WxCancelar);
    });
}

TEST_F(Asistencia, AcceptAppendsTheChosenTypeAndTypedJustification)
{
    struct Caso
    {
        int seleccion; // -1: the choice left as it opened
        const char* texto;
        int tipo;
    };
    // The stored type is the selection index plus one. -1 keeps the opening index 0, which gives
    // type 1.
    const Caso casos[] = {
        {-1, "", 1},
        {1, "tren", 2},
        {2, "al medico", 3},
        {3, "ok", 4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        int antes = usuario->eventos.cantidad;
        ingresar([&](wxAsistenciaDlg* d) {
            if (caso.seleccion >= 0)
                d->WxChoice1->SetSelection(caso.seleccion);
            // An empty text types nothing, so the memo stays empty and the stored justification is
            // "".
            if (*caso.texto) {
                enfocar(d->WxMemo1);
                teclear(caso.texto);
            }
            pulsar(d->WxAceptar);
            comprobarQueTermina(d, "Aceptar");
        });
        ASSERT_EQ(usuario->eventos.cantidad, antes + 1);
        EXPECT_EQ(ultimo()->tipo, caso.tipo);
        EXPECT_STREQ(ultimo()->justificacion.getTexto(), caso.texto);
        comprobarCamposVaciosConFoco();
    }
    EXPECT_TRUE(dialogos.mensajes.empty());
}

TEST_F(Asistencia, JustificationIsStoredAsWindows1252)
{
    struct Caso
    {
        const wchar_t* memo;
        const char* guardada;
    };
    const Caso casos[] = {
        {L"Justificaci\u00F3n \u20AC", "Justificaci\xF3n \x80"},
        {L"a\u2192b", "a?b"},
        {L"\u4E2D\u6587", "??"},
    };
    for (const Caso& caso : casos) {
        ingresar([&](wxAsistenciaDlg* d) {
            d->WxMemo1->SetValue(caso.memo);
            pulsar(d->WxAceptar);
            comprobarQueTermina(d, "Aceptar");
        });
        ASSERT_GT(usuario->eventos.cantidad, 0);
        EXPECT_STREQ(ultimo()->justificacion.getTexto(), caso.guardada);
    }
}

TEST_F(Asistencia, CancelAndCloseRequestRecordNothing)
{
    struct Caso
    {
        const char* como;
        std::function<void(wxAsistenciaDlg*)> terminar;
    };
    const Caso casos[] = {
        {"Cancelar", [](wxAsistenciaDlg* d) { pulsar(d->WxCancelar); }},
        {"close request", [](wxAsistenciaDlg* d) { pedirCierre(d); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        ingresar([&](wxAsistenciaDlg* d) {
            d->WxChoice1->SetSelection(2);
            d->WxMemo1->SetValue(wxT("no vale"));
            caso.terminar(d);
            comprobarQueTermina(d, caso.como);
        });
        // Stays 0 after both cases: neither ending records an event, even with a type and text
        // set.
        EXPECT_EQ(usuario->eventos.cantidad, 0);
        EXPECT_TRUE(ingreso->IsShownOnScreen());
        comprobarCamposVaciosConFoco();
    }
}

TEST_F(Asistencia, ShowModalGivesFourSixteenOrZero)
{
    probarFinales<wxAsistenciaDlg>(
        dialogos,
        {
            {"Aceptar", [](wxAsistenciaDlg* d) { pulsar(d->WxAceptar); }, RESULTADO_ACEPTADO},
            {"Cancelar", [](wxAsistenciaDlg* d) { pulsar(d->WxCancelar); }, RESULTADO_CANCELADO},
            {"close request", [](wxAsistenciaDlg* d) { pedirCierre(d); }, RESULTADO_CERRADO},
        },
        [this] {
            return new wxAsistenciaDlg(ingreso, 1, wxT("Asistencia"), wxDefaultPosition,
                                       wxDefaultSize, ESTILO_VENTANA);
        },
        nullptr, [](wxAsistenciaDlg* v) { EXPECT_FALSE(wxPendingDelete.Member(v)); });
}

TEST_F(Asistencia, StampIsTakenWhenTheWindowIsBuilt)
{
    // The stamp must lie between antes and the moment the script starts, which places it at
    // construction. The 2.1 s wait then shows that Aceptar neither retakes the stamp nor stores a
    // later one.
    std::time_t antes = std::time(nullptr);
    int32_t alAbrir = 0;
    std::time_t abierta = 0;
    ingresar([&](wxAsistenciaDlg* d) {
        abierta = std::time(nullptr);
        alAbrir = d->evento.hora;
        esperar(2100);
        EXPECT_EQ(d->evento.hora, alAbrir);
        pulsar(d->WxAceptar);
        comprobarQueTermina(d, "Aceptar");
    });
    EXPECT_GE(alAbrir, antes);
    EXPECT_LE(alAbrir, abierta);
    ASSERT_EQ(usuario->eventos.cantidad, 1);
    EXPECT_EQ(ultimo()->hora, alAbrir);
    // At least 2 s passed, so a stamp retaken at Aceptar would have differed from alAbrir.
    EXPECT_GE(std::time(nullptr), alAbrir + 2);
}

TEST_F(Asistencia, EnterInTheMemoAcceptsWithoutALineBreak)
{
    struct Caso
    {
        const char* tecla;
        int modificadores;
    };
    // Plain, Shift and Ctrl Enter in the memo all accept. Each stores "tarde" with no line break
    // added.
    const Caso casos[] = {
        {"Enter", wxMOD_NONE},
        {"Shift+Enter", wxMOD_SHIFT},
        {"Ctrl+Enter", wxMOD_CONTROL},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tecla);
        int antes = usuario->eventos.cantidad;
        ingresar([&](wxAsistenciaDlg* d) {
            d->WxChoice1->SetSelection(1);
            enfocar(d->WxMemo1);
            teclear(wxT("tarde"));
            tecla(WXK_RETURN, caso.modificadores);
            comprobarQueTermina(d, caso.tecla);
        });
        ASSERT_EQ(usuario->eventos.cantidad, antes + 1);
        EXPECT_EQ(ultimo()->tipo, 2);
        EXPECT_STREQ(ultimo()->justificacion.getTexto(), "tarde");
        comprobarCamposVaciosConFoco();
    }
}

TEST_F(Asistencia, PastedLineBreaksAreStoredAsOneLf)
{
    struct Caso
    {
        const char* portapapeles;
        const char* guardada;
    };
    // CRLF and a lone CR each become one LF. Example: "a\r\n\r\nb\r" gives "a\n\nb\n".
    const Caso casos[] = {
        {"uno\r\ndos", "uno\ndos"},
        {"uno\rdos", "uno\ndos"},
        {"a\r\n\r\nb\r", "a\n\nb\n"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.guardada);
        // The clipboard is filled before the window opens. Ctrl+V then pastes, and the wait lasts
        // until the memo is no longer empty.
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTheClipboard->SetData(new wxTextDataObject(caso.portapapeles));
        wxTheClipboard->Close();
        ingresar([&](wxAsistenciaDlg* d) {
            enfocar(d->WxMemo1);
            tecla('v', wxMOD_CONTROL);
            EXPECT_TRUE(esperarHasta("the pasted text in the memo", [d] {
                return !d->WxMemo1->IsEmpty();
            })) << "nothing was pasted";
            pulsar(d->WxAceptar);
            comprobarQueTermina(d, "Aceptar");
        });
        ASSERT_GT(usuario->eventos.cantidad, 0);
        EXPECT_STREQ(ultimo()->justificacion.getTexto(), caso.guardada);
    }
}

TEST_F(Asistencia, TwoSignInsLeaveTwoEventsInOrder)
{
    // Selections 2 and 3 give types 3 and 4, appended in sign-in order with stamps that do not
    // decrease.
    const int selecciones[] = {2, 3};
    for (int seleccion : selecciones) {
        ingresar([seleccion](wxAsistenciaDlg* d) {
            d->WxChoice1->SetSelection(seleccion);
            pulsar(d->WxAceptar);
            comprobarQueTermina(d, "Aceptar");
        });
    }
    ASSERT_EQ(usuario->eventos.cantidad, 2);
    EXPECT_EQ(usuario->eventos.obtener(0)->tipo, 3);
    EXPECT_EQ(usuario->eventos.obtener(1)->tipo, 4);
    EXPECT_LE(usuario->eventos.obtener(0)->hora, usuario->eventos.obtener(1)->hora);
}

TEST_F(Asistencia, EmptyNameShowsEmptyQuotes)
{
    // Given a null pointer, the label must still show a pair of empty quotes.
    usuario->nombre = static_cast<const char*>(nullptr);
    ingresar([](wxAsistenciaDlg* d) {
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"\""));
        pulsar(d->WxCancelar);
    });
}

TEST_F(Asistencia, EscapeInAnyControlChangesNothing)
{
    ingresar([](wxAsistenciaDlg* d) {
        d->WxMemo1->SetValue(wxT("texto"));
        // Escape is sent in each control. The memo text and the choice's opening index 0 must
        // survive, and no event is recorded.
        if (!comprobarEscapeNoTermina(d, {d->WxChoice1, d->WxMemo1, d->WxAceptar, d->WxCancelar}))
            return;
        EXPECT_EQ(d->WxMemo1->GetValue(), wxT("texto"));
        EXPECT_EQ(d->WxChoice1->GetSelection(), 0);
        pulsar(d->WxCancelar);
    });
    EXPECT_EQ(usuario->eventos.cantidad, 0);
}

} // namespace
