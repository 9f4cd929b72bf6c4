#include "Acciones.h"

#include <wx/utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include <X11/Xlib.h>

#include "Esperas.h"

extern char** environ;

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

namespace {

// Binds a spare key of the X server to `c` for the rest of the run. xdotool
// would otherwise bind one for the moment of the key press only, and the
// toolkit, reading the key later, could find it unbound again.
void enlazarTecla(wxUniChar c)
{
    Display* pantalla = XOpenDisplay(nullptr);
    if (pantalla == nullptr)
        return;
    KeySym simbolo = c.GetValue() < 0x100 ? c.GetValue() : (0x01000000 | c.GetValue());
    if (XKeysymToKeycode(pantalla, simbolo) == 0) {
        int primera = 0, ultima = 0, porTecla = 0;
        XDisplayKeycodes(pantalla, &primera, &ultima);
        KeySym* mapa = XGetKeyboardMapping(pantalla, static_cast<KeyCode>(primera),
                                           ultima - primera + 1, &porTecla);
        for (int tecla = ultima; mapa != nullptr && tecla >= primera; --tecla) {
            const KeySym* suyos = mapa + (tecla - primera) * porTecla;
            if (std::all_of(suyos, suyos + porTecla, [](KeySym k) { return k == NoSymbol; })) {
                KeySym ambos[] = {simbolo, simbolo};
                XChangeKeyboardMapping(pantalla, tecla, 2, ambos, 1);
                break;
            }
        }
        if (mapa != nullptr)
            XFree(mapa);
        XSync(pantalla, False);
        // The toolkit learns of the new binding from the X server.
        esperar(100);
    }
    XCloseDisplay(pantalla);
}

// The simulator finds no key for a character outside the keyboard's layout:
// xdotool types it on a key bound to it.
void teclearFueraDelTeclado(wxUniChar c)
{
    enlazarTecla(c);
    std::string utf8 = wxString(c).utf8_string();
    // xdotool reads what it types in the locale's encoding.
    setenv("LC_ALL", "C.UTF-8", 1);
    char* argumentos[] = {const_cast<char*>("xdotool"),
                          const_cast<char*>("type"),
                          const_cast<char*>("--delay"),
                          const_cast<char*>("30"),
                          const_cast<char*>("--"),
                          utf8.data(),
                          nullptr};
    pid_t pid = 0;
    int estado = 0;
    // Events run meanwhile, as they would for a user typing.
    auto termino = [&] { return waitpid(pid, &estado, WNOHANG) == pid; };
    bool hecho = posix_spawnp(&pid, "xdotool", nullptr, nullptr, argumentos, environ) == 0 &&
                 esperarHasta("xdotool to exit", termino, 5000) && WIFEXITED(estado) &&
                 WEXITSTATUS(estado) == 0;
    if (!hecho)
        ADD_FAILURE() << "xdotool could not type U+" << std::hex << c.GetValue();
}

} // namespace

void teclear(const wxString& texto)
{
    // The simulator presses no Shift of its own: upper case and the shifted
    // signs of a US keyboard need it held.
    static const char conShift[] = "~!@#$%^&*()_+{}|:\"<>?";
    static const char sinShift[] = "`1234567890-=[]\\;',./";
    wxUIActionSimulator simulador;
    for (wxString::const_iterator it = texto.begin(); it != texto.end(); ++it) {
        wxUniChar::value_type c = (*it).GetValue();
        const char* signo = c < 0x80 && c != 0 ? std::strchr(conShift, static_cast<int>(c))
                                               : nullptr;
        if (c >= 0x80)
            teclearFueraDelTeclado(*it);
        else if (c >= 'A' && c <= 'Z')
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

void apuntarA(wxWindow* ventana)
{
    wxRect r = ventana->GetScreenRect();
    wxUIActionSimulator simulador;
    simulador.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
}

void enfocar(wxWindow* control)
{
    wxWindow* arriba = wxGetTopLevelParent(control);
    if (arriba != nullptr) {
        arriba->Raise();
        apuntarA(arriba);
    }
    control->SetFocus();
    EXPECT_TRUE(tieneElFoco(control));
}
