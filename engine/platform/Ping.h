// Ping: one ICMP echo to an IPv4 address, polled for its answer. It uses an ICMP datagram socket,
// which needs no privileges where the system allows it (Linux's ping_group_range); where it does
// not, a TCP connection attempt to the address's port 53 stands in — an answer of either kind
// (accepted or refused) means the address is reachable. The game polls; nothing blocks.
#pragma once

#include <chrono>
#include <string>

namespace engine {

class Ping {
 public:
  // Sends at once; an address that is not a dotted quad, or a socket that cannot be made,
  // completes at once without a reply.
  explicit Ping(const std::string& ipv4);
  ~Ping();
  Ping(const Ping&) = delete;
  Ping& operator=(const Ping&) = delete;

  // Looks for the answer (without waiting); true once there is one, or once it failed.
  bool isDone();
  // Milliseconds from sending to the answer; -1 without one (yet).
  int time() const { return time_; }

 private:
  void Finish(bool replied);
  int socket_ = -1;
  bool icmp_ = false;
  bool done_ = false;
  int time_ = -1;
  std::chrono::steady_clock::time_point sent_;
};

}  // namespace engine
