#ifndef TAVRELO_MEMORIA_CONTROLADA_H
#define TAVRELO_MEMORIA_CONTROLADA_H

// Control of the replaced global operator new. Only allocations made while
// armed are counted or can fail, so gtest's own stay out of the window.
namespace memoria {

// Starts counting anew; allocations number primera .. primera + cuantas - 1
// (1 = the next one) fail. primera 0 only counts.
void armar(int primera = 0, int cuantas = 1);
void fallarTodas();
void desarmar();
// Allocations asked for since the last armar, failed ones included.
int asignaciones();

} // namespace memoria

#endif
