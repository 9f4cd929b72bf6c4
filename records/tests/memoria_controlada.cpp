/*
 * Replaces every global form of operator new and delete with malloc and free, and sends each
 * request through pedir. While armed, pedir numbers each request from 1 and returns null for those
 * whose number falls between primeraQueFalla and ultimaQueFalla. The throwing forms turn that null
 * into std::bad_alloc, and the nothrow forms pass it on. The memoria functions set the window and
 * read the count from plain file-scope variables, without locking.
 */
#include "memoria_controlada.h"

#include <climits>
#include <cstdlib>
#include <new>

// malloc/free underneath, for every form of new and delete, so that
// AddressSanitizer sees matching pairs.
namespace {

bool armado = false;
int contador = 0;
int primeraQueFalla = 0;
// With primeraQueFalla at 0, this -1 makes the window empty.
int ultimaQueFalla = -1;

void* pedir(std::size_t n) noexcept
{
    if (armado) {
        // The counter rises before the test, so the first request after armar is number 1. Failed
        // requests are counted too.
        ++contador;
        if (contador >= primeraQueFalla && contador <= ultimaQueFalla) {
            return nullptr;
        }
    }
    // A zero size is raised to 1, so a null result can only mean a planned failure.
    return std::malloc(n != 0 ? n : 1);
}

void* pedirOLanzar(std::size_t n)
{
    void* p = pedir(n);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}

} // namespace

namespace memoria {

void armar(int primera, int cuantas)
{
    contador = 0;
    primeraQueFalla = primera;
    // For example, armar(3, 2) gives the window 3..4. armar(0) gives 0..-1, which no count can
    // satisfy, so requests are only counted.
    ultimaQueFalla = primera > 0 ? primera + (cuantas - 1) : -1;
    armado = true;
}

void fallarTodas()
{
    // The window becomes 1 .. INT_MAX - 1, which covers every request a test can make.
    armar(1, INT_MAX - 1);
}

void desarmar()
{
    // The count is left as it is, so asignaciones can still be read after disarming.
    armado = false;
}

int asignaciones()
{
    return contador;
}

} // namespace memoria

void* operator new(std::size_t n)
{
    return pedirOLanzar(n);
}

void* operator new[](std::size_t n)
{
    return pedirOLanzar(n);
}

void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    return pedir(n);
}

void* operator new[](std::size_t n, const std::nothrow_t&) noexcept
{
    return pedir(n);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    // The size is ignored, because free does not need it.
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
