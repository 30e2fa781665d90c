#pragma once

// The connection's windows: the log-in, the password of a service operation and the wait for another
// program's write. The program's start-up calls it once.
void ZarejestrujOknaBazy();
