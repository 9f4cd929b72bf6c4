#ifndef TAVRELO_DIALOGOS_H
#define TAVRELO_DIALOGOS_H

// The modal dialogs that the program opens, answered or scripted by the test.

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <vector>

// A message box as the program showed it.
struct Mensaje
{
    wxString texto;
    wxString titulo;
    long estilo;
};

// Answers every modal dialog the program opens, in the order in which the
// test expects them. A message box is answered with a result code and
// recorded; any other dialog runs for real, and the test's script runs inside
// its modal loop once it is shown. An unexpected dialog fails the test and is
// answered with wxID_CANCEL, so that nothing hangs.
class Dialogos : public wxModalDialogHook
{
public:
    Dialogos();
    ~Dialogos() override;

    // The next dialog is a message box; it returns `respuesta` (wxID_OK,
    // wxID_YES, wxID_NO).
    void mensaje(int respuesta = wxID_OK);

    // The next dialog runs for real; `guion` runs inside its modal loop and
    // must end it.
    void ventana(std::function<void(wxDialog*)> guion);

    // The next dialog of type T runs for real, with `guion` as above.
    template <class T>
    void ventana(std::function<void(T*)> guion)
    {
        ventana([guion](wxDialog* d) {
            T* t = dynamic_cast<T*>(d);
            if (t == nullptr)
                falla(d);
            else
                guion(t);
        });
    }

    // The next dialog is not shown; ShowModal returns `resultado` at once.
    // `preparar` may set it up first (a text-entry dialog's value, ...).
    void responder(int resultado, std::function<void(wxDialog*)> preparar = nullptr);

    // Message boxes shown so far.
    std::vector<Mensaje> mensajes;
    // Titles of every dialog shown so far, in order.
    std::vector<wxString> titulos;

protected:
    int Enter(wxDialog* dialogo) override;
    void Exit(wxDialog* dialogo) override;

private:
    static void falla(wxDialog* d);

    struct Esperado
    {
        enum Tipo { MENSAJE, VENTANA, RESPUESTA } tipo;
        int resultado;
        std::function<void(wxDialog*)> guion;
    };
    std::deque<Esperado> esperados;
    std::set<wxDialog*> abiertos;
};

// Gives the window `d` two seconds to end after the step under test, and
// ends it otherwise, so that a fault fails the test instead of hanging it.
void comprobarQueTermina(wxDialog* d, const char* paso);

// A way of ending a window, and the result that ShowModal must give for it.
template <class T>
struct Final
{
    const char* como;
    std::function<void(T*)> terminar;
    int resultado;
};

// Shows a fresh window from `crear` modally for each way of ending it:
// inside, `dentro` runs first and then the ending; `despues` checks the
// window once ShowModal has returned.
template <class T>
void probarFinales(Dialogos& dialogos, const std::vector<Final<T>>& finales,
                   const std::function<T*()>& crear,
                   const std::function<void(T*)>& dentro = nullptr,
                   const std::function<void(T*)>& despues = nullptr)
{
    for (const Final<T>& fin : finales) {
        SCOPED_TRACE(fin.como);
        std::unique_ptr<T> ventana(crear());
        dialogos.ventana<T>([&](T* d) {
            if (dentro)
                dentro(d);
            fin.terminar(d);
            comprobarQueTermina(d, fin.como);
        });
        EXPECT_EQ(ventana->ShowModal(), fin.resultado);
        if (despues)
            despues(ventana.get());
    }
}

#endif
