#pragma once

// The connection's windows: the log-in and the password of a service operation. The program's start-up
// calls it once.
void ZarejestrujOknaBazy();
