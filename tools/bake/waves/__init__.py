"""The kit in which missions are written. See docs/content.md."""

from waves.campaign import Campaign, boss, deploy, event, rush, say, send, wave
from waves.endless import Endless, front, offer

__all__ = ["Campaign", "Endless", "boss", "deploy", "event", "front", "offer", "rush", "say", "send", "wave"]
