#include "wxAsistenciaDlg.h"

#include <wx/arrstr.h>

#include <ctime>
#include <string>

#include "Conversion.h"
#include "Marco.h"

wxBEGIN_EVENT_TABLE(wxAsistenciaDlg, wxDialog)
    EVT_CLOSE(wxAsistenciaDlg::OnClose)
    EVT_INIT_DIALOG(wxAsistenciaDlg::wxAsistenciaDlgInitDialog)
    EVT_BUTTON(ID_WXCANCELAR, wxAsistenciaDlg::WxCancelarClick)
    EVT_BUTTON(ID_WXACEPTAR, wxAsistenciaDlg::WxAceptarClick)
    EVT_TEXT_ENTER(ID_WXMEMO1, wxAsistenciaDlg::WxAceptarClick)
wxEND_EVENT_TABLE()

wxAsistenciaDlg::wxAsistenciaDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                 const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    evento.hora = 0;
    evento.justificacion = static_cast<const char*>(nullptr);
    CreateGUIControls();
}

wxAsistenciaDlg::~wxAsistenciaDlg()
{
}

void wxAsistenciaDlg::CreateGUIControls()
{
    // The moment of the sign-in, however long the window stays open.
    evento.hora = static_cast<int32_t>(std::time(nullptr));

    WxBoxSizer1 = empezarConstruccion(this, wxVERTICAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    WxStaticText4 = colocar(new wxStaticText(this, ID_WXSTATICTEXT4, wxT("         "),
                                             wxPoint(210, 5), wxDefaultSize, 0,
                                             wxT("WxStaticText4")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);
    WxUsername = colocarEtiquetaUsuario(this, WxBoxSizer2, ID_WXUSERNAME, wxPoint(133, 67));

    WxBoxSizer3 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer3, 0, wxALL, 0);

    WxStaticText1 = colocar(new wxStaticText(this, ID_WXSTATICTEXT1, wxT("Tipo"), wxPoint(5, 7),
                                             wxSize(150, 37), wxST_NO_AUTORESIZE,
                                             wxT("WxStaticText1")),
                            WxBoxSizer3, 0, wxALIGN_CENTER | wxALL, 5);

    wxArrayString tipos;
    tipos.Add(wxT("Ingreso"));
    tipos.Add(wxT("Salida"));
    tipos.Add(wxT("Salida a almorzar"));
    tipos.Add(wxT("Vuelta de almorzar"));
    WxChoice1 = new wxChoice(this, ID_WXCHOICE1, wxPoint(165, 5), wxSize(246, 41), tipos, 0,
                             wxDefaultValidator, wxT("WxChoice1"));
    colocar(WxChoice1, WxBoxSizer3, 0, wxALIGN_CENTER | wxALL, 5);
    WxChoice1->SetSelection(0);

    WxBoxSizer4 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer4, 0, wxALIGN_CENTER | wxALL, 0);

    WxStaticText2 = colocar(new wxStaticText(this, ID_WXSTATICTEXT2, wxT("Justificaci\u00F3n"),
                                             wxPoint(5, 53), wxSize(150, 37), wxST_NO_AUTORESIZE,
                                             wxT("WxStaticText2")),
                            WxBoxSizer4, 0, wxEXPAND | wxALL, 5);

    // The toolkit sends Enter of a multi-line field only with wxTE_PROCESS_ENTER;
    // Enter accepts the window instead of starting a new line.
    WxMemo1 = new wxTextCtrl(this, ID_WXMEMO1, wxEmptyString, wxPoint(165, 5), wxSize(326, 133),
                             wxTE_MULTILINE | wxTE_CHARWRAP | wxTE_PROCESS_ENTER,
                             wxDefaultValidator, wxT("WxMemo1"));
    // A multi-line field has no length limit here, and the toolkit refuses
    // to be asked for none (SetMaxLength is for single-line fields only).
    // No SetFocus here: under a window manager the toolkit would give the
    // focus back to the memo when the window is activated, instead of to the
    // type choice that the window opens with.
    WxMemo1->SetInsertionPointEnd();
    colocar(WxMemo1, WxBoxSizer4, 0, wxALIGN_CENTER | wxALL, 5);

    WxBoxSizer5 = agregarAceptarCancelar(this, WxBoxSizer2, ID_WXACEPTAR, WxAceptar, ID_WXCANCELAR,
                                         WxCancelar);

    WxStaticText3 = colocar(new wxStaticText(this, ID_WXSTATICTEXT3, wxT("         "),
                                             wxPoint(210, 436), wxDefaultSize, 0,
                                             wxT("WxStaticText3")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Asistencia"), WxAceptar, Apertura::MAXIMIZADA);
}

void wxAsistenciaDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxAsistenciaDlg::wxAsistenciaDlgInitDialog(wxInitDialogEvent& WXUNUSED(event))
{
    WxChoice1->SetFocus();
}

void wxAsistenciaDlg::WxAceptarClick(wxCommandEvent& WXUNUSED(event))
{
    evento.tipo = WxChoice1->GetSelection() + 1;

    // Pasted line breaks reach the register as single LF characters.
    wxString texto = WxMemo1->GetValue();
    texto.Replace(wxT("\r\n"), wxT("\n"));
    texto.Replace(wxT("\r"), wxT("\n"));
    std::string bytes;
    haciaCp1252(texto, bytes);
    evento.justificacion = bytes.c_str();

    EndModal(RESULTADO_ACEPTADO);
}

void wxAsistenciaDlg::WxCancelarClick(wxCommandEvent& WXUNUSED(event))
{
    EndModal(RESULTADO_CANCELADO);
}
