// Forced into every source of the logic library: a Qt header there is a build error.
#pragma once
#if defined(QT_CORE_LIB) || defined(QT_VERSION) || defined(QT_WIDGETS_LIB)
#error "The logic library must not use Qt."
#endif
#define MERVOLAN_LOGIC_NO_QT 1
