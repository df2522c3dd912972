// A scan's buffer kept per thread the way that crashes mingw builds at thread exit.
#include <QByteArray>

thread_local QByteArray scanBuffer;
