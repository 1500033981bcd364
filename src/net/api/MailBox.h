#pragma once
// The server's text mails: listing them, and deleting one.

#include "net/api/Callback.h"

namespace OV::Http {

class MailBox {
 public:
  static void GetMailBox(HttpResponseCallback callback);
  static void DeleteMailBox(int seq, HttpResponseCallback callback);
};

class MailBoxRes {
 public:
  static void GetMailBox(const Reply& reply);
  static void DeleteMailBox(const Reply& reply);
};

}  // namespace OV::Http
