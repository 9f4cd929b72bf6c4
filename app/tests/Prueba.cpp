/*
 * Supplies the tests' whole toolkit: waiting loops that run wxWidgets events, ways to press
 * buttons and type keys as a user would, the modal-dialog hook that answers or scripts dialogs in
 * queue order, checks on fonts, text fit and Escape, builders of users, events and times, and the
 * two window fixtures. Waiting goes through esperarHasta, which yields to the event loop and runs
 * idle handlers every few milliseconds, so a pending close, a deferred deletion or a focus change
 * happens while a test waits. ASCII is typed through wxUIActionSimulator. Any other character is
 * typed by the external xdotool program, on a key bound on the X server. A dialog's script must be
 * queued before the button that opens it is pressed, since Enter consumes entries as the dialogs
 * appear.
 */
#include "Prueba.h"

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/dcscreen.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textdlg.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include "Ajustes.h"
#include "Marco.h"

// Declared here for posix_spawnp, which hands the test's environment, including the LC_ALL set
// below, to xdotool.
extern char** environ;

// The condition is checked before each round of events, so one that already holds returns at once
// without running any. For example, with ms 2000 it gives up on the first check after the
// stopwatch passes 2000 ms, which can be one round of events and 5 ms of sleep beyond that.
bool esperarHasta(const std::function<bool()>& condicion, int ms)
{
    wxStopWatch reloj;
    while (!condicion()) {
        if (reloj.Time() > ms)
            return false;
        // Yield(true) returns quietly when a yield is already running, so this loop can also run
        // from a script that was itself called during events.
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
    return true;
}

// The condition never holds, so events run for the whole time.
void esperar(int ms)
{
    esperarHasta([] { return false; }, ms);
}

// The event is processed synchronously, so this returns only after the button's handlers have
// finished, together with any modal dialog they open and the hook's scripts for it.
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
    // Latin-1 characters have keysyms equal to their code points; others use the X11 Unicode
    // keysym range, 0x01000000 plus the code point. For example, U+20AC gives 0x010020AC.
    KeySym simbolo = c.GetValue() < 0x100 ? c.GetValue() : (0x01000000 | c.GetValue());
    // Only a character with no keycode yet gets one; a character already bound is left as it is.
    if (XKeysymToKeycode(pantalla, simbolo) == 0) {
        int primera = 0, ultima = 0, porTecla = 0;
        XDisplayKeycodes(pantalla, &primera, &ultima);
        KeySym* mapa = XGetKeyboardMapping(pantalla, static_cast<KeyCode>(primera),
                                           ultima - primera + 1, &porTecla);
        // Walks down from the highest keycode and takes the first one that has no symbol in any
        // column.
        for (int tecla = ultima; mapa != nullptr && tecla >= primera; --tecla) {
            const KeySym* suyos = mapa + (tecla - primera) * porTecla;
            if (std::all_of(suyos, suyos + porTecla, [](KeySym k) { return k == NoSymbol; })) {
                KeySym ambos[] = {simbolo, simbolo};
                // Both columns, unshifted and shifted, get the same symbol, so the character comes
                // out with or without Shift held.
                XChangeKeyboardMapping(pantalla, tecla, 2, ambos, 1);
                break;
            }
        }
        if (mapa != nullptr)
            XFree(mapa);
        // XSync makes the server apply the change before the wait lets the toolkit see it.
        XSync(pantalla, False);
        // The toolkit learns of the new binding from the X server.
        esperar(100);
    }
    // Reached on every path after a successful open.
    XCloseDisplay(pantalla);
}

// The simulator finds no key for a character outside the keyboard's layout:
// xdotool types it on a key bound to it.
void teclearFueraDelTeclado(wxUniChar c)
{
    enlazarTecla(c);
    // utf8.data() below points into this string, which lives until the spawned process has been
    // waited for.
    std::string utf8 = wxString(c).utf8_string();
    // xdotool reads what it types in the locale's encoding.
    setenv("LC_ALL", "C.UTF-8", 1);
    // The -- ends xdotool's options, so the typed text is never taken for one.
    char* argumentos[] = {const_cast<char*>("xdotool"), const_cast<char*>("type"),
                          const_cast<char*>("--delay"), const_cast<char*>("30"),
                          const_cast<char*>("--"), utf8.data(), nullptr};
    // The chain stops at its first failing step. A spawn that fails, a child still running after
    // five seconds, and an abnormal or nonzero exit all count as failure.
    pid_t pid = 0;
    int estado = 0;
    // Events run meanwhile, as they would for a user typing.
    bool hecho = posix_spawnp(&pid, "xdotool", nullptr, nullptr, argumentos, environ) == 0 &&
                 esperarHasta([&] { return waitpid(pid, &estado, WNOHANG) == pid; }, 5000) &&
                 WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    if (!hecho)
        ADD_FAILURE() << "xdotool could not type U+" << std::hex << c.GetValue();
}

} // namespace

// Each character is sent separately with a short wait after it, so the focused control receives
// the key events one at a time and in order.
void teclear(const wxString& texto)
{
    // The simulator presses no Shift of its own: upper case and the shifted
    // signs of a US keyboard need it held.
    static const char conShift[] = "~!@#$%^&*()_+{}|:\"<>?";
    static const char sinShift[] = "`1234567890-=[]\\;',./";
    wxUIActionSimulator simulador;
    for (wxString::const_iterator it = texto.begin(); it != texto.end(); ++it) {
        wxUniChar::value_type c = (*it).GetValue();
        // A shifted ASCII sign is looked up in conShift, and its position picks the unshifted key
        // in sinShift. For example, '@' is at index 2 of conShift, so sinShift[2], '2', is pressed
        // with Shift. NUL is excluded because strchr would match the terminator.
        const char* signo = c < 0x80 && c != 0 ? std::strchr(conShift, static_cast<int>(c)) : nullptr;
        // Upper-case letters go as the lower-case key with Shift held; any other character under
        // 0x80 goes to Char as it is.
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
    // A longer wait at the end lets the last key's text reach the control before the caller reads
    // it.
    esperar(50);
}

void tecla(int codigo, int modificadores)
{
    wxUIActionSimulator simulador;
    simulador.Char(codigo, modificadores);
    // The wait lets the key's handlers run, such as one that ends a dialog, before the caller
    // checks the outcome.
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
    // SetFocus may take effect only once events have run, so the focus is polled rather than read
    // once.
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

void debeTerminar(wxDialog* d, const char* paso)
{
    if (!esperarHasta([d] { return !d->IsModal(); }, 2000)) {
        ADD_FAILURE() << paso << " did not end the window";
        d->EndModal(16);
    }
}

void todosEnTahoma20(wxWindow* ventana)
{
    // Only the window's direct children are checked, not controls nested inside them.
    for (wxWindow* control : ventana->GetChildren()) {
        SCOPED_TRACE(control->GetName().ToStdString());
        EXPECT_EQ(control->GetFont().GetFaceName(), wxT("Tahoma"));
        EXPECT_EQ(control->GetFont().GetPointSize(), 20);
    }
}

void textosCaben(wxWindow* ventana)
{
    wxScreenDC dc;
    for (wxWindow* control : ventana->GetChildren()) {
        // Buttons, check boxes and labels that do not resize themselves are taken to keep a fixed
        // size; all other controls are skipped.
        bool fijo = dynamic_cast<wxButton*>(control) != nullptr ||
                    dynamic_cast<wxCheckBox*>(control) != nullptr ||
                    (dynamic_cast<wxStaticText*>(control) != nullptr &&
                     control->HasFlag(wxST_NO_AUTORESIZE));
        if (!fijo)
            continue;
        dc.SetFont(control->GetFont());
        // The label is measured on a screen device context in the control's own font and compared
        // with the whole control size; width and height must both fit.
        wxSize texto = dc.GetTextExtent(control->GetLabel());
        wxSize caja = control->GetSize();
        EXPECT_TRUE(texto.x <= caja.x && texto.y <= caja.y)
            << control->GetName() << " \"" << control->GetLabel() << "\" needs " << texto.x << "x"
            << texto.y << " in " << control->GetFont().GetFaceName() << " but has " << caja.x
            << "x" << caja.y;
    }
}

// Stops at the first control whose Escape ended the window, since the remaining controls could not
// be focused in a window that is no longer modal.
bool escapeNoTermina(wxDialog* d, const std::vector<wxWindow*>& controles)
{
    for (wxWindow* control : controles) {
        enfocar(control);
        tecla(WXK_ESCAPE);
        EXPECT_TRUE(d->IsModal()) << "Escape in " << control->GetName() << " ended the window";
        if (!d->IsModal())
            return false;
    }
    return true;
}

wxString dniAdministrador()
{
    return wxString::Format(wxT("%d"), ajusteDniAdministrador());
}

wxString passwordAdministrador()
{
    return wxString::FromUTF8(ajustePasswordAdministrador());
}

void horaUniversal()
{
    setenv("TZ", "UTC0", 1);
    tzset();
}

int32_t horaLocal(int dia, int mes, int anio, int h, int m, int s)
{
    std::tm t = {};
    t.tm_mday = dia;
    t.tm_mon = mes - 1;
    t.tm_year = anio - 1900;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    // tm_isdst of -1 lets mktime decide whether summer time applies. The month is stored from 0,
    // so mes 1 becomes tm_mon 0, and the year is stored as years since 1900.
    t.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&t));
}

// Sets the four fields given; any other field of Usuario keeps what its default construction
// gives.
Usuario nuevoUsuario(int32_t dni, const char* nombre, const char* password, bool admin)
{
    Usuario u;
    u.dni = dni;
    u.nombre = nombre;
    u.password = password;
    u.administrador = admin;
    return u;
}

Evento nuevoEvento(int32_t hora, int32_t tipo, const char* justificacion)
{
    Evento e;
    e.hora = hora;
    e.tipo = tipo;
    e.justificacion = justificacion;
    return e;
}

std::string leerArchivo(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    // A stream that failed to open reads as empty, so a missing file gives an empty string rather
    // than an error.
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The mask drops the style bits that the check should ignore. For example, with mascara set to
// wxICON_MASK only the icon bits of m.estilo are compared.
void esMensaje(const Mensaje& m, const wxString& texto, long estilo, long mascara)
{
    EXPECT_EQ(m.texto, texto);
    EXPECT_EQ(m.titulo, wxT("Message"));
    EXPECT_EQ(m.estilo & mascara, estilo);
}

void completar(wxAltaUsuarioDlg* d, const wxString& dni, const wxString& nombre,
               const wxString& password, bool admin)
{
    d->WxDNI->SetValue(dni);
    d->WxNombre->SetValue(nombre);
    d->WxPassword->SetValue(password);
    d->WxAdmin->SetValue(admin);
}

// Queues the add-user window and then its confirmation box; the caller presses the button that
// opens them only afterwards.
void esperarAlta(Dialogos& dialogos, const wxString& dni, const wxString& nombre,
                 const wxString& password, bool admin)
{
    dialogos.ventana<wxAltaUsuarioDlg>([=](wxAltaUsuarioDlg* d) {
        completar(d, dni, nombre, password, admin);
        pulsar(d->WxAceptar);
    });
    dialogos.mensaje(wxID_OK);
}

void ConIngreso::SetUp()
{
    ingreso = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition, wxDefaultSize,
                               ESTILO_INGRESO);
    ingreso->Show(true);
    ASSERT_TRUE(esperarHasta([this] { return ingreso->IsShownOnScreen(); }));
}

void ConIngreso::TearDown()
{
    // Unless the program has already closed it.
    if (!wxPendingDelete.Member(ingreso))
        ingreso->Destroy();
    esperar(20);
}

Usuario* ConIngreso::agregar(int32_t dni, const char* nombre, const char* password, bool admin)
{
    // agregar gives the index of the new record, and the returned pointer is what obtener gives
    // for that index in the window's own register.
    int i = ingreso->listaUsuarios.agregar(nuevoUsuario(dni, nombre, password, admin));
    return ingreso->listaUsuarios.obtener(i);
}

void ConIngreso::escribirCampos(const wxString& dni, const wxString& password)
{
    ingreso->WxDNI->SetValue(dni);
    ingreso->WxPass->SetValue(password);
}

void ConIngreso::ingresar(const wxString& dni, const wxString& password)
{
    escribirCampos(dni, password);
    pulsar(ingreso->WxButton1);
}

void ConIngreso::camposVaciosConFoco()
{
    EXPECT_EQ(ingreso->WxDNI->GetValue(), wxString());
    EXPECT_EQ(ingreso->WxPass->GetValue(), wxString());
    // The focus may reach the DNI field only once events have run, so it is polled.
    EXPECT_TRUE(esperarHasta([this] { return wxWindow::FindFocus() == ingreso->WxDNI; }));
}

void ConAdministracion::SetUp()
{
    ventana = new wxAdministracionDlg(nullptr, 1, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                      wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
    // The window reads and changes the fixture's register rather than one of its own.
    ventana->listaUsuarios = &registro;
    ventana->Show(true);
    ASSERT_TRUE(esperarHasta([this] { return ventana->IsShownOnScreen(); }));
}

void ConAdministracion::TearDown()
{
    ventana->Destroy();
    // Destroy only defers the deletion; the short wait runs the idle handlers that carry it out
    // before the next test.
    esperar(20);
}

void ConAdministracion::registrar(const wxString& dni, const wxString& nombre,
                                  const wxString& password, bool admin)
{
    esperarAlta(dialogos, dni, nombre, password, admin);
    pulsar(ventana->WxButton1);
}

Mensaje ConAdministracion::exportarOpcion1(const wxString& ruta)
{
    // Queued first: the text-entry dialog that asks for the path is not shown, gets ruta and
    // returns wxID_OK at once. The box that reports the export is queued second.
    dialogos.responder(wxID_OK, [ruta](wxDialog* d) {
        static_cast<wxTextEntryDialog*>(d)->SetValue(ruta);
    });
    dialogos.mensaje(wxID_OK);
    size_t antes = dialogos.mensajes.size();
    pulsar(ventana->WxButton3);
    // The queued answer alone does not prove the box appeared, so the recorded boxes are counted
    // around the press and exactly one new one is returned.
    if (dialogos.mensajes.size() != antes + 1) {
        ADD_FAILURE() << "expected one message box after the export";
        return Mensaje();
    }
    return dialogos.mensajes.back();
}
