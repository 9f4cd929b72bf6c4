#ifndef TAVRELO_LISTA_H
#define TAVRELO_LISTA_H

#include <cstdint>
#include <new>

template <class T>
class Nodo
{
public:
    T elemento;
    Nodo<T>* siguiente;

    Nodo() : elemento(), siguiente(nullptr) {}
};

// Singly linked list of copies. Nodes are never moved, so a pointer from
// obtener stays valid until the list is emptied or destroyed. It has no
// iterator: every traversal walks the indices 0 to cantidad - 1 with obtener,
// each call from the head, which is quadratic but keeps one way of reaching
// an element. The members are public data, read by the writers and windows.
template <class T>
class Lista
{
public:
    Nodo<T>* primero;
    int32_t cantidad;
    Nodo<T>* ultimo;

    Lista() : primero(nullptr), cantidad(0), ultimo(nullptr) {}

    Lista(const Lista& otra) : Lista() { *this = otra; }

    ~Lista() { borrarNodos(); }

    // Index of the new element, or -1 (list unchanged) when no node was had.
    int agregar(const T& elemento)
    {
        Nodo<T>* nodo = new (std::nothrow) Nodo<T>();
        if (nodo == nullptr) {
            return -1;
        }
        nodo->elemento = elemento;
        if (ultimo != nullptr) {
            ultimo->siguiente = nodo;
        } else {
            primero = nodo;
        }
        ultimo = nodo;
        return cantidad++;
    }

    // Null at or past the end; 0 and negative indices give the first element.
    T* obtener(int32_t i)
    {
        if (i >= cantidad) {
            return nullptr;
        }
        Nodo<T>* nodo = primero;
        for (int32_t paso = 0; paso < i && nodo != nullptr; ++paso) {
            nodo = nodo->siguiente;
        }
        return nodo != nullptr ? &nodo->elemento : nullptr;
    }

    void vaciar()
    {
        borrarNodos();
        cantidad = 0;
        ultimo = nullptr;
    }

    // Leaves cantidad and ultimo stale: only destruction or vaciar may follow.
    void borrarNodos()
    {
        while (primero != nullptr) {
            Nodo<T>* siguiente = primero->siguiente;
            delete primero;
            primero = siguiente;
        }
    }

    // An element whose append fails is left out; the rest keep their order.
    Lista& operator=(const Lista& otra)
    {
        if (&otra == this) {
            return *this;
        }
        vaciar();
        for (const Nodo<T>* nodo = otra.primero; nodo != nullptr; nodo = nodo->siguiente) {
            agregar(nodo->elemento);
        }
        return *this;
    }
};

#endif
