#include "Marco.h"

#include <wx/display.h>
#include <wx/filefn.h>
#include <wx/fontenum.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/sizer.h>

#include "Ajustes.h"

wxFont fuenteControl(int puntos)
{
    return wxFont(puntos, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxT("Tahoma"));
}

void registrarTahoma()
{
    if (wxFontEnumerator::IsValidFacename(wxT("Tahoma")))
        return;
    const wxString carpeta = wxString::FromUTF8(ajusteCarpetaFuentes());
    for (const wxString archivo : {wxT("tahoma.ttf"), wxT("tahomabd.ttf")}) {
        const wxString ruta = carpeta + wxT("/") + archivo;
        if (wxFileExists(ruta))
            wxFont::AddPrivateFont(ruta);
    }
}

int mostrarMensaje(const wxString& texto, long estilo, const wxString& titulo)
{
    return wxMessageBox(texto, titulo, estilo, nullptr, -1, -1);
}

wxStaticText* colocarEtiquetaUsuario(wxDialog* ventana, wxSizer* sizer, wxWindowID id,
                                     const wxPoint& posicion)
{
    return colocar(new wxStaticText(ventana, id, wxT("Usuario: \"XXXXXX\""), posicion,
                                    wxDefaultSize, 0, wxT("WxUsername")),
                   sizer, 0, wxALIGN_CENTER | wxALL, 20);
}

wxBoxSizer* agregarAceptarCancelar(wxDialog* ventana, wxSizer* sizer, wxWindowID idAceptar,
                                   wxButton*& aceptar, wxWindowID idCancelar, wxButton*& cancelar)
{
    wxBoxSizer* fila = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(fila, 0, wxALIGN_CENTER | wxTOP, 30);
    aceptar = colocar(new wxButton(ventana, idAceptar, wxT("Aceptar"), wxPoint(5, 5),
                                   wxSize(118, 73), 0, wxDefaultValidator, wxT("WxAceptar")),
                      fila, 0, wxALIGN_CENTER | wxALL, 5);
    cancelar = colocar(new wxButton(ventana, idCancelar, wxT("Cancelar"), wxPoint(133, 5),
                                    wxSize(118, 73), 0, wxDefaultValidator, wxT("WxCancelar")),
                       fila, 0, wxALIGN_CENTER | wxALL, 5);
    return fila;
}

wxBoxSizer* empezarConstruccion(wxDialog* ventana, int orientacion)
{
    // The layouts combine alignment flags that a box sizer ignores in one
    // direction; the toolkit would stop on them with an assertion.
    wxSizerFlags::DisableConsistencyChecks();
    wxBoxSizer* sizer = new wxBoxSizer(orientacion);
    ventana->SetSizer(sizer);
    ventana->SetAutoLayout(true);
    return sizer;
}

void terminarConstruccion(wxDialog* ventana, const wxString& titulo, wxButton* botonPorDefecto,
                          Apertura apertura)
{
    ventana->SetTitle(titulo);
    ventana->SetIcon(wxNullIcon);
    ventana->GetSizer()->Layout();
    ventana->GetSizer()->Fit(ventana);
    ventana->GetSizer()->SetSizeHints(ventana);
    ventana->Centre(wxBOTH);
    if (botonPorDefecto != nullptr)
        botonPorDefecto->SetDefault();
    if (apertura == Apertura::MAXIMIZADA) {
        ventana->Maximize(true);
        // A window without a resize border keeps its fitted size when
        // maximised, and without a window manager nothing maximises at all:
        // give it the work area before it is first shown.
        ventana->SetSize(wxGetClientDisplayRect());
    }
}

void cerrarVentana(wxDialog* ventana)
{
    // Destroy() would queue a window that its opener deletes again.
    if (ventana->IsModal())
        ventana->EndModal(RESULTADO_CERRADO);
    else
        ventana->Hide();
}
