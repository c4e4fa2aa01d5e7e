"""The kit in which missions are written. See docs/content.md."""

from waves.campaign import Campaign, boss, deploy, event, say, send, wave
from waves.endless import Endless, front, offer

__all__ = ["Campaign", "Endless", "boss", "deploy", "event", "front", "offer", "say", "send", "wave"]
