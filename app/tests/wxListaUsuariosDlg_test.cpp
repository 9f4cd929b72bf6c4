/*
 * Tests the user-list window, opened from an administration window over a register of its own.
 * Small helpers read a list control's rows, headings and column widths, and clic makes a real
 * mouse click through wxUIActionSimulator. The fixture adds two users with known events after
 * calling horaUniversal, so the formatted times are fixed. lista queues a script for the window,
 * presses the button that opens it, and always ends with Cerrar. The tests check the user rows
 * with masked passwords, the event list that follows the selection and empties on any deselection
 * while keeping its widths, and the modal codes.
 */
#include <wx/app.h>
#include <wx/listctrl.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxListaUsuariosDlg.h"

namespace {

// One text per column of the given row, in column order.
std::vector<wxString> fila(wxListCtrl* lista, long item)
{
    std::vector<wxString> celdas;
    for (int c = 0; c < lista->GetColumnCount(); ++c)
        celdas.push_back(lista->GetItemText(item, c));
    return celdas;
}

std::vector<wxString> encabezados(wxListCtrl* lista)
{
    std::vector<wxString> textos;
    for (int c = 0; c < lista->GetColumnCount(); ++c) {
        wxListItem columna;
        // The text mask makes GetColumn fill in the heading text.
        columna.SetMask(wxLIST_MASK_TEXT);
        lista->GetColumn(c, columna);
        textos.push_back(columna.GetText());
    }
    return textos;
}

std::vector<int> anchos(wxListCtrl* lista)
{
    std::vector<int> a;
    for (int c = 0; c < lista->GetColumnCount(); ++c)
        a.push_back(lista->GetColumnWidth(c));
    return a;
}

// A real click on a row of the list, with Ctrl held when asked.
void clic(wxListCtrl* lista, long item, bool control = false)
{
    wxRect r;
    ASSERT_TRUE(lista->GetItemRect(item, r));
    // A point 20 px in from the row's left edge and halfway down its height, turned into screen
    // coordinates because the simulator works on the screen.
    wxPoint punto = lista->ClientToScreen(wxPoint(r.x + 20, r.y + r.height / 2));
    wxUIActionSimulator simulador;
    simulador.MouseMove(punto);
    // Lets the pointer move arrive before the click.
    esperar(50);
    // Holding Ctrl around the click toggles the row instead of replacing the selection.
    if (control)
        simulador.KeyDown(WXK_CONTROL);
    simulador.MouseClick();
    if (control)
        simulador.KeyUp(WXK_CONTROL);
    // Far enough apart that two clicks never make a double click.
    esperar(600);
}

bool seleccionada(wxListCtrl* lista, long item)
{
    return lista->GetItemState(item, wxLIST_STATE_SELECTED) != 0;
}

class ListaDeUsuarios : public ConAdministracion
{
protected:
    void SetUp() override
    {
        ConAdministracion::SetUp();
        horaUniversal();

        // The expected texts show horaLocal's argument order as day, month, year, hour, minute,
        // second. For example, (5, 7, 2009, 8, 3, 9) appears as "05/07/2009 08:03:09". The
        // register order becomes the built-in account, Ana, then Beto.
        Usuario ana = nuevoUsuario(-42, "Ana Mu\xF1oz", "a");
        ana.eventos.agregar(nuevoEvento(horaLocal(5, 7, 2009, 8, 3, 9), 1, "Llegu\xE9 tarde"));
        ana.eventos.agregar(nuevoEvento(horaLocal(5, 7, 2009, 13, 0, 0), 3, ""));
        ana.eventos.agregar(nuevoEvento(horaLocal(1, 1, 2010, 0, 0, 0), 4, "Vuelta"));
        registro.agregar(ana);

        // The highest int32 DNI, an administrator, and a 20-character password. The list must
        // still mask it with eight asterisks.
        Usuario beto = nuevoUsuario(2147483647, "Beto", "veinte-caracteres-xx", true);
        beto.eventos.agregar(nuevoEvento(horaLocal(9, 3, 2009, 7, 5, 3), 2, "Fin"));
        registro.agregar(beto);
    }

    // "Lista de usuarios (datos adquiridos)... [Opción 2]" with `guion` inside;
    // the window is closed with "Cerrar" afterwards.
    void lista(std::function<void(wxListaUsuariosDlg*)> guion)
    {
        // Cerrar is pressed after guion returns, even when a failed ASSERT inside it returned
        // early, so the modal window always ends.
        dialogos.ventana<wxListaUsuariosDlg>([guion](wxListaUsuariosDlg* d) {
            guion(d);
            pulsar(d->WxButton1);
        });
        pulsar(ventana->WxButton7);
    }
};

TEST_F(ListaDeUsuarios, UsersListShowsEveryUserWithMaskedPasswords)
{
    lista([](wxListaUsuariosDlg* d) {
        wxListCtrl* usuarios = d->WxListCtrl1;
        ASSERT_EQ(usuarios->GetItemCount(), 3);
        using F = std::vector<wxString>;
        EXPECT_EQ(fila(usuarios, 0),
                  (F{wxT("1"), wxT("Administrador"), wxT("********"), wxT("S\u00ED"), wxT("0")}));
        EXPECT_EQ(fila(usuarios, 1),
                  (F{wxT("-42"), wxT("Ana Mu\u00F1oz"), wxT("********"), wxT(""), wxT("3")}));
        EXPECT_EQ(fila(usuarios, 2),
                  (F{wxT("2147483647"), wxT("Beto"), wxT("********"), wxT("S\u00ED"), wxT("1")}));
        for (long i = 0; i < 3; ++i) {
            // Each row's item data is its index in the register.
            EXPECT_EQ(usuarios->GetItemData(i), static_cast<wxUIntPtr>(i));
            EXPECT_FALSE(seleccionada(usuarios, i));
        }
        EXPECT_EQ(encabezados(usuarios), (F{wxT("DNI"), wxT("Nombre completo"), wxT("Password"),
                                            wxT("Administrador"), wxT("Cantidad de eventos")}));
        EXPECT_EQ(encabezados(d->WxListCtrl2),
                  (F{wxT("Hora"), wxT("Tipo"), wxT("Justificaci\u00F3n")}));
        EXPECT_EQ(d->WxListCtrl2->GetItemCount(), 0);

        EXPECT_EQ(usuarios->GetFont().GetPointSize(), 16);
        EXPECT_EQ(d->WxListCtrl2->GetFont().GetPointSize(), 16);
        EXPECT_EQ(d->WxStaticText1->GetFont().GetPointSize(), 20);
        // The user list allows several selected rows, the event list only one.
        EXPECT_FALSE(usuarios->HasFlag(wxLC_SINGLE_SEL));
        EXPECT_TRUE(d->WxListCtrl2->HasFlag(wxLC_SINGLE_SEL));
        EXPECT_EQ(d->GetTitle(), wxT("Lista de usuarios"));
        EXPECT_EQ(d->GetSize(), wxGetClientDisplayRect().GetSize());
        comprobarTextosCaben(d);
    });
    EXPECT_EQ(registro.cantidad, 3);
    EXPECT_TRUE(dialogos.mensajes.empty());
}

TEST_F(ListaDeUsuarios, ClickOnARowShowsItsEventsInOrder)
{
    lista([](wxListaUsuariosDlg* d) {
        // Read before any click, when the columns are sized by their headings alone.
        std::vector<int> porEncabezado = anchos(d->WxListCtrl2);
        clic(d->WxListCtrl1, 1);
        wxListCtrl* eventos = d->WxListCtrl2;
        ASSERT_EQ(eventos->GetItemCount(), 3);
        using F = std::vector<wxString>;
        EXPECT_EQ(fila(eventos, 0),
                  (F{wxT("05/07/2009 08:03:09"), wxT("Ingreso"), wxT("Llegu\u00E9 tarde")}));
        EXPECT_EQ(fila(eventos, 1),
                  (F{wxT("05/07/2009 13:00:00"), wxT("Salida a almorzar"), wxT("")}));
        EXPECT_EQ(fila(eventos, 2),
                  (F{wxT("01/01/2010 00:00:00"), wxT("Vuelta de almorzar"), wxT("Vuelta")}));
        for (long j = 0; j < 3; ++j)
            EXPECT_EQ(eventos->GetItemData(j), static_cast<wxUIntPtr>(j));

        // The built-in account has no events; its columns are sized by their headings.
        clic(d->WxListCtrl1, 0);
        EXPECT_EQ(eventos->GetItemCount(), 0);
        EXPECT_TRUE(seleccionada(d->WxListCtrl1, 0));
        EXPECT_FALSE(seleccionada(d->WxListCtrl1, 1));
        EXPECT_EQ(anchos(eventos), porEncabezado);
    });
}

TEST_F(ListaDeUsuarios, MovingTheSelectionShowsTheNewRowsEvents)
{
    lista([](wxListaUsuariosDlg* d) {
        clic(d->WxListCtrl1, 1);
        ASSERT_EQ(d->WxListCtrl2->GetItemCount(), 3);
        // A plain click on another row: the first is deselected, then B selected.
        clic(d->WxListCtrl1, 2);
        EXPECT_FALSE(seleccionada(d->WxListCtrl1, 1));
        ASSERT_EQ(d->WxListCtrl2->GetItemCount(), 1);
        EXPECT_EQ(fila(d->WxListCtrl2, 0),
                  (std::vector<wxString>{wxT("09/03/2009 07:05:03"), wxT("Salida"), wxT("Fin")}));
    });
}

TEST_F(ListaDeUsuarios, DeselectingAnyRowEmptiesTheEventsAndKeepsTheirWidths)
{
    lista([](wxListaUsuariosDlg* d) {
        wxListCtrl* usuarios = d->WxListCtrl1;
        wxListCtrl* eventos = d->WxListCtrl2;

        // The only selected row, deselected by Ctrl+click.
        clic(usuarios, 1);
        ASSERT_EQ(eventos->GetItemCount(), 3);
        std::vector<int> antes = anchos(eventos);
        // Ctrl+click on the only selected row deselects it. The events are emptied, but their
        // column widths stay as they were.
        clic(usuarios, 1, true);
        EXPECT_FALSE(seleccionada(usuarios, 1));
        EXPECT_EQ(eventos->GetItemCount(), 0);
        EXPECT_EQ(anchos(eventos), antes);

        // Two rows selected: the one reported last shows; deselecting the
        // other one empties the list although a row stays selected.
        clic(usuarios, 1);
        clic(usuarios, 2, true);
        EXPECT_TRUE(seleccionada(usuarios, 1));
        EXPECT_TRUE(seleccionada(usuarios, 2));
        ASSERT_EQ(eventos->GetItemCount(), 1);
        EXPECT_EQ(eventos->GetItemText(0, 2), wxT("Fin"));
        antes = anchos(eventos);
        clic(usuarios, 1, true);
        EXPECT_TRUE(seleccionada(usuarios, 2));
        EXPECT_EQ(eventos->GetItemCount(), 0);
        EXPECT_EQ(anchos(eventos), antes);

        // The same through the list control's own state.
        usuarios->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        esperar(50);
        EXPECT_EQ(eventos->GetItemCount(), 0);
        // Selecting the row with events fills the list, even though row 0 is also selected.
        usuarios->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        esperar(50);
        EXPECT_EQ(eventos->GetItemCount(), 3);
        // Deselecting row 0 empties the list, although row 1 stays selected.
        usuarios->SetItemState(0, 0, wxLIST_STATE_SELECTED);
        esperar(50);
        EXPECT_EQ(eventos->GetItemCount(), 0);
    });
}

TEST_F(ListaDeUsuarios, CerrarAndTheCloseRequestEndWithZeroAndTheNextOpeningStartsAfresh)
{
    probarFinales<wxListaUsuariosDlg>(
        dialogos,
        {
            {"Cerrar", [](wxListaUsuariosDlg* d) { pulsar(d->WxButton1); }, RESULTADO_CERRADO},
            {"close request", [](wxListaUsuariosDlg* d) { pedirCierre(d); }, RESULTADO_CERRADO},
        },
        [this] {
            // The register is attached by hand, because no administration window opens this one
            // here.
            auto* d = new wxListaUsuariosDlg(ventana, 1, wxT("Lista de usuarios"),
                                             wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
            d->listaUsuarios = &registro;
            return d;
        },
        [](wxListaUsuariosDlg* v) {
            // Each opening must start with all three users, no selection and no events. The click
            // then leaves a selection behind, which the next opening must not keep.
            EXPECT_EQ(v->WxListCtrl1->GetItemCount(), 3);
            EXPECT_EQ(v->WxListCtrl1->GetSelectedItemCount(), 0);
            EXPECT_EQ(v->WxListCtrl2->GetItemCount(), 0);
            clic(v->WxListCtrl1, 1);
        },
        [](wxListaUsuariosDlg* d) { EXPECT_FALSE(d->IsShown()); });
    EXPECT_EQ(registro.cantidad, 3);
    EXPECT_TRUE(dialogos.mensajes.empty());
}

TEST_F(ListaDeUsuarios, WithoutARegisterBothListsAreEmpty)
{
    // A window on the stack with no register attached. Both lists must still have their columns
    // but no rows, and closing gives RESULTADO_CERRADO.
    wxListaUsuariosDlg d(ventana, 1, wxT("Lista de usuarios"), wxDefaultPosition, wxDefaultSize,
                         ESTILO_VENTANA);
    dialogos.ventana<wxListaUsuariosDlg>([](wxListaUsuariosDlg* v) {
        EXPECT_EQ(v->WxListCtrl1->GetColumnCount(), 5);
        EXPECT_EQ(v->WxListCtrl1->GetItemCount(), 0);
        EXPECT_EQ(v->WxListCtrl2->GetColumnCount(), 3);
        EXPECT_EQ(v->WxListCtrl2->GetItemCount(), 0);
        pulsar(v->WxButton1);
    });
    EXPECT_EQ(d.ShowModal(), RESULTADO_CERRADO);
}

} // namespace
