// A moderation service on 127.0.0.1 for the name check: HTTPS with a certificate made for the
// test, which the game trusts only when its settings name the file. Each request is recorded,
// and answered by the test's function, which may hold it.
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sg::test {

// A self-signed certificate for the address 127.0.0.1 and its key, as PEM files.
inline void MakeCertificate(const std::filesystem::path& cert, const std::filesystem::path& key) {
  EVP_PKEY* pkey = EVP_RSA_gen(2048);
  X509* x509 = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Valid from a minute ago, so that a small clock difference does not make it "not yet valid",
  // and for an hour from now, so it has to be made anew for each run.
  X509_gmtime_adj(X509_getm_notBefore(x509), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, pkey);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name, which is what makes the certificate self-signed.
  X509_set_issuer_name(x509, name);
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, x509, x509, nullptr, nullptr, 0);
  // A client that connects to an address looks for it among the alternative names as an IP entry.
  // CA:TRUE lets the same file serve as the root the game is told to trust.
  for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                            {NID_basic_constraints, "critical,CA:TRUE"}}) {
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    // X509_add_ext stores a copy, so the extension is still ours to free.
    X509_add_ext(x509, ext, -1);
    X509_EXTENSION_free(ext);
  }
  // Signing comes last, as the signature covers the extensions too.
  X509_sign(x509, pkey, EVP_sha256());
  FILE* f = std::fopen(cert.c_str(), "w");
  PEM_write_X509(f, x509);
  std::fclose(f);
  f = std::fopen(key.c_str(), "w");
  PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(f);
  X509_free(x509);
  EVP_PKEY_free(pkey);
}

class ModerationServer {
 public:
  struct Seen {
    std::string path, contentType, body;
  };
  using Responder = std::function<std::string(const std::string& body)>;

  explicit ModerationServer(const std::filesystem::path& folder)
      : cert(folder / "cert.pem"), key_(folder / "key.pem") {
    // The files must exist before the server is constructed from them.
    MakeCertificate(cert, key_);
    server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key_.c_str());
    server_->Post("/uic", [this](const httplib::Request& req, httplib::Response& res) {
      Responder answer;
      {
        // The lock covers the recording and the copy of the function, not the call. A function
        // that holds its request therefore blocks neither seen() nor Answer(), and a held request
        // is already visible in seen().
        std::lock_guard lock(mutex_);
        seen_.push_back({req.path, req.get_header_value("Content-Type"), req.body});
        answer = answer_;
      }
      res.set_content(answer ? answer(req.body) : "", "application/json");
    });
    // The system picks a free port, and binding before the thread starts makes `port` known at
    // once.
    port = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~ModerationServer() {
    // stop() makes listen_after_bind return; without it the join would wait forever.
    server_->stop();
    thread_.join();
  }
  void Answer(Responder answer) {
    std::lock_guard lock(mutex_);
    answer_ = std::move(answer);
  }
  // Returns a copy, so a test's list does not change while further requests come in.
  std::vector<Seen> seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::string host() const { return "127.0.0.1:" + std::to_string(port); }

  std::filesystem::path cert;
  int port = 0;

 private:
  std::filesystem::path key_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  Responder answer_;
};

}  // namespace sg::test
