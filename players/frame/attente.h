#pragma once

// The players' waits, counted in ticks of a 30 ms timer, with the window live.
// While one runs, an abandon is not answered.
namespace Attente {

void wait(int ticks);
bool isWaiting();
// The length of a tick, 30 ms; tests shorten it.
void setTickMs(int milliseconds);

} // namespace Attente
