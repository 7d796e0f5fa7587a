#pragma once
// Messages between processes. Every process with windows listens on a Unix domain socket of its own
// (abstract name "morvane-wnd-<pid>"); an HWND carries the id of its process, so a message to a window
// of another process goes to that process's socket. A sent message is handled on the receiver's UI
// thread while it takes or waits for messages, and its result travels back; the sender serves the
// messages sent to it meanwhile. The receiver knows the sending process from the socket itself: a
// WM_COPYDATA whose sender window (wParam) is not a window of that process arrives with wParam 0.

#include "win32/WinUser.h"

namespace mvplatform::user {

// Starts this process's listener once; later calls do nothing.
void EnsureRemoteListener();
// Handles the messages other processes sent to this one and waits for their results. UI thread only.
void ServeIncomingSent();
// How many messages sent by other processes this process has handled so far.
unsigned GetServedIncomingCount();
bool IsRemoteWindow(HWND hWnd);
// 0 with ERROR_TIMEOUT when no result came in time (timeoutMs 0: no limit), with
// ERROR_INVALID_WINDOW_HANDLE when the process is not there.
bool RemoteSend(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD timeoutMs, LRESULT& result);
BOOL RemotePost(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace mvplatform::user
