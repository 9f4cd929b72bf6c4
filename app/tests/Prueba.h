#ifndef TAVRELO_PRUEBA_H
#define TAVRELO_PRUEBA_H

// Helpers and fixtures for driving the real windows in an X server.

#include "Acciones.h"
#include "Comprobaciones.h"
#include "ConVentanas.h"
#include "Datos.h"
#include "Dialogos.h"
#include "Esperas.h"

#endif
