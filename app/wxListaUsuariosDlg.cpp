/*
 * Shows the user register in two report lists: every user with DNI, name, a masked password,
 * administrator mark and event count, and below it the events of the user selected last. The
 * opener sets listaUsuarios after construction, so columns and rows are filled in the init-dialog
 * handler that ShowModal triggers rather than in the constructor. Each user row keeps its register
 * index as item data. Selecting a row reads that index back and reloads the event list, and
 * deselecting clears it.
 */
#include "wxListaUsuariosDlg.h"

#include <sstream>

#include "Conversion.h"
#include "Formato.h"
#include "Marco.h"

wxBEGIN_EVENT_TABLE(wxListaUsuariosDlg, wxDialog)
    EVT_CLOSE(wxListaUsuariosDlg::OnClose)
    EVT_INIT_DIALOG(wxListaUsuariosDlg::wxListaUsuariosDlgInitDialog)
    EVT_BUTTON(ID_WXBUTTON1, wxListaUsuariosDlg::WxButton1Click)
    EVT_LIST_ITEM_SELECTED(ID_WXLISTCTRL1, wxListaUsuariosDlg::listCtrlSelected)
    EVT_LIST_ITEM_DESELECTED(ID_WXLISTCTRL1, wxListaUsuariosDlg::listCtrlDeselected)
wxEND_EVENT_TABLE()

wxListaUsuariosDlg::wxListaUsuariosDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style), listaUsuarios(nullptr)
{
    CreateGUIControls();
}

wxListaUsuariosDlg::~wxListaUsuariosDlg()
{
}

void wxListaUsuariosDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxVERTICAL);

    WxStaticText1 = colocar(new wxStaticText(this, ID_WXSTATICTEXT1, wxT("Usuarios"),
                                             wxPoint(77, 5), wxDefaultSize, 0,
                                             wxT("WxStaticText1")),
                            WxBoxSizer1, 0, wxALL, 5);
    // Both lists take the window name "listCtrl".
    WxListCtrl1 = colocar(new wxListCtrl(this, ID_WXLISTCTRL1, wxPoint(5, 52), wxSize(250, 150),
                                         wxLC_REPORT, wxDefaultValidator, wxT("listCtrl")),
                          WxBoxSizer1, 1, wxEXPAND | wxALIGN_CENTER | wxALL, 5, 16);
    WxStaticText2 = colocar(new wxStaticText(this, ID_WXSTATICTEXT2, wxT("Asistencias"),
                                             wxPoint(64, 212), wxDefaultSize, 0,
                                             wxT("WxStaticText2")),
                            WxBoxSizer1, 0, wxALL, 5);
    // This list allows a single selection only; the user list above allows several.
    WxListCtrl2 = colocar(new wxListCtrl(this, ID_WXLISTCTRL2, wxPoint(5, 259), wxSize(250, 150),
                                         wxLC_REPORT | wxLC_SINGLE_SEL, wxDefaultValidator,
                                         wxT("listCtrl")),
                          WxBoxSizer1, 1, wxEXPAND | wxALL, 5, 16);
    WxButton1 = colocar(new wxButton(this, ID_WXBUTTON1, wxT("Cerrar"), wxPoint(68, 444),
                                     wxSize(123, 49), 0, wxDefaultValidator, wxT("WxButton1")),
                        WxBoxSizer1, 0, wxALIGN_CENTER | wxALL, 30);

    terminarConstruccion(this, wxT("Lista de usuarios"), nullptr, Apertura::MAXIMIZADA);
}

void wxListaUsuariosDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxListaUsuariosDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxListaUsuariosDlg::wxListaUsuariosDlgInitDialog(wxInitDialogEvent& WXUNUSED(event))
{
    // Runs from the init-dialog event, after the opener has set listaUsuarios; loading in the
    // constructor would find it still null.
    WxListCtrl1->InsertColumn(0, wxT("DNI"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl1->InsertColumn(1, wxT("Nombre completo"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl1->InsertColumn(2, wxT("Password"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl1->InsertColumn(3, wxT("Administrador"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl1->InsertColumn(4, wxT("Cantidad de eventos"), wxLIST_FORMAT_LEFT, -1);

    WxListCtrl2->InsertColumn(0, wxT("Hora"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl2->InsertColumn(1, wxT("Tipo"), wxLIST_FORMAT_LEFT, -1);
    WxListCtrl2->InsertColumn(2, wxT("Justificaci\u00F3n"), wxLIST_FORMAT_LEFT, -1);

    CargarUsuarios();
    AjustarColumnas(WxListCtrl1);
    AjustarColumnas(WxListCtrl2);
}

void wxListaUsuariosDlg::CargarUsuarios()
{
    WxListCtrl1->DeleteAllItems();
    // With no register set, the list simply stays empty.
    if (listaUsuarios == nullptr)
        return;
    for (int32_t i = 0; i < listaUsuarios->cantidad; ++i) {
        Usuario* usuario = listaUsuarios->obtener(i);
        if (usuario == nullptr)
            continue;
        long fila = WxListCtrl1->InsertItem(
            i, wxString::Format(wxT("%ld"), static_cast<long>(usuario->dni)));
        // Names, event texts and times are held as Windows-1252 bytes and turned back into
        // wxString with desdeCp1252 for display.
        WxListCtrl1->SetItem(fila, 1, desdeCp1252(usuario->nombre.getTexto()), -1);
        // The stored password is never shown, and the mask has a fixed length, so it does not
        // reveal the password's length either.
        WxListCtrl1->SetItem(fila, 2, wxT("********"), -1);
        WxListCtrl1->SetItem(fila, 3, usuario->administrador ? wxT("S\u00ED") : wxT(""), -1);
        WxListCtrl1->SetItem(fila, 4, wxString::Format(wxT("%d"), usuario->eventos.cantidad), -1);
        // The register index is kept as item data because null entries are skipped: if entry 1 is
        // null, entry 2 is still found by CargarEventos through its data, whatever row it sits in.
        WxListCtrl1->SetItemData(fila, i);
    }
}

void wxListaUsuariosDlg::CargarEventos(long item)
{
    WxListCtrl2->DeleteAllItems();
    // An item of -1, sent on deselection, only clears the events.
    if (item == -1 || listaUsuarios == nullptr)
        return;
    // The row's item data, not its position, gives the register index.
    long indice = static_cast<long>(WxListCtrl1->GetItemData(item));
    Usuario* usuario = listaUsuarios->obtener(static_cast<int32_t>(indice));
    if (usuario == nullptr)
        return;
    for (int32_t j = 0; j < usuario->eventos.cantidad; ++j) {
        Evento* evento = usuario->eventos.obtener(j);
        if (evento == nullptr)
            continue;
        std::stringstream hora;
        escribirFechaHora(hora, evento->hora);
        // escribirFechaHora writes the time as text into the stream, and that text fills the first
        // column.
        long fila = WxListCtrl2->InsertItem(j, desdeCp1252(hora.str().c_str()));
        WxListCtrl2->SetItem(fila, 1, desdeCp1252(evento->getTipoTexto()), -1);
        WxListCtrl2->SetItem(fila, 2, desdeCp1252(evento->justificacion.getTexto()), -1);
        WxListCtrl2->SetItemData(fila, j);
    }
    // Columns are refitted after every reload, since the new texts may be wider.
    AjustarColumnas(WxListCtrl2);
}

void wxListaUsuariosDlg::AjustarColumnas(wxListCtrl* lista)
{
    // wxLIST_AUTOSIZE_USEHEADER lets the toolkit size each column with its header text taken into
    // account, so empty lists still show whole headings.
    for (int c = 0; c < lista->GetColumnCount(); ++c)
        lista->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
}

void wxListaUsuariosDlg::listCtrlSelected(wxListEvent& event)
{
    CargarEventos(event.GetIndex());
}

void wxListaUsuariosDlg::listCtrlDeselected(wxListEvent& WXUNUSED(event))
{
    // Deselecting any user clears the events, even if another user stays selected in the
    // multi-selection list.
    CargarEventos(-1);
}
