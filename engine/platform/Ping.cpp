// Ping: the ICMP datagram echo and its TCP stand-in.
#include "engine/platform/Ping.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {

// Sends one probe from the constructor and lets isDone collect the answer with polls that do not
// wait. icmp_ records which kind of socket was opened, and so which event isDone looks for. Both
// routes end in Finish, which sets done_ and, for a reply, stores the time since sent_.
constexpr unsigned short kTcpPort = 53;

void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

}  // namespace

Ping::Ping(const std::string& ipv4) : sent_(std::chrono::steady_clock::now()) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  if (inet_pton(AF_INET, ipv4.c_str(), &to.sin_addr) != 1) {
    Finish(false);
    return;
  }
  socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (socket_ >= 0) {
    icmp_ = true;
    NonBlocking(socket_);
    icmphdr echo{};
    echo.type = ICMP_ECHO;
    echo.un.echo.sequence = htons(1);  // the kernel sets the id and the checksum
    // A failed send ends the ping here; TCP is tried only when the ICMP socket cannot be created.
    if (sendto(socket_, &echo, sizeof echo, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0) Finish(false);
    return;
  }
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) {
    Finish(false);
    return;
  }
  NonBlocking(socket_);
  to.sin_port = htons(kTcpPort);
  // A refusal is an answer too, so it counts as a reply; EINPROGRESS leaves the outcome to isDone.
  if (connect(socket_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) Finish(true);
  else if (errno == ECONNREFUSED) Finish(true);
  else if (errno != EINPROGRESS) Finish(false);
}

Ping::~Ping() {
  if (socket_ >= 0) close(socket_);
}

void Ping::Finish(bool replied) {
  done_ = true;
  if (replied)
    time_ = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent_).count());
}

bool Ping::isDone() {
  if (done_) return true;
  // An echo reply makes the socket readable, while a finished connect, good or bad, makes it
  // writable.
  pollfd p{socket_, static_cast<short>(icmp_ ? POLLIN : POLLOUT), 0};
  if (poll(&p, 1, 0) <= 0) return false;
  if (icmp_) {
    unsigned char reply[256];
    const ssize_t n = recv(socket_, reply, sizeof reply, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    Finish(n >= static_cast<ssize_t>(sizeof(icmphdr)) && reinterpret_cast<icmphdr*>(reply)->type == ICMP_ECHOREPLY);
    return true;
  }
  int error = 0;
  socklen_t length = sizeof error;
  // SO_ERROR holds the result of the connect that was left in progress.
  getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length);
  Finish(error == 0 || error == ECONNREFUSED);
  return true;
}

}  // namespace engine
