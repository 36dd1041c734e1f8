/*
 * Owns the backend and drives the frame: events are polled first, then keyboard state, queued
 * tasks, ads and audio are brought up to date before the world steps and the result is presented.
 */
#include "engine/engine.hpp"

namespace eng {

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)) {
  SetCurrentServices(&services_);
  backend_->Install(*this);
}

Engine::~Engine() {
  // Objects first (their sources still reach the audio device), then the devices, then SDL.
  world_.Clear();
  services_.ads.reset();
  services_.audio.reset();
  services_.browser.reset();
  backend_.reset();
}

bool Engine::RunFrame() {
  SetCurrentServices(&services_);
  if (!backend_->PollEvents(*this)) return false;
  if (beforeStep) beforeStep(world_.frame());
  services_.keyboard.BeginFrame();
  services_.mainQueue.Drain();
  if (services_.ads) services_.ads->Tick();
  if (services_.audio) services_.audio->SetFrame(world_.frame());
  world_.Step();
  backend_->Present(*this);
  return !quit_;
}

// A maxFrames of 0 sets no limit; the loop then runs until RunFrame() returns false.
void Engine::Run(uint64_t maxFrames) {
  uint64_t ran = 0;
  while (maxFrames == 0 || ran < maxFrames) {
    if (!RunFrame()) break;
    ++ran;
  }
}

}  // namespace eng
