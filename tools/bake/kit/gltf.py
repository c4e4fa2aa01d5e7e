"""Writes a model as binary glTF. That format is right-handed, so x is mirrored on the way out."""

import json
import struct

import numpy as np

from kit.clip import MOVE, SCALE, TURN
from kit.shape import COLOUR, GLOW, NORMAL, POSITION, UV
from kit.space import unit

KEYS_PER_SECOND = 24
KEYS_PER_CYCLE = 10
_MIRROR_POINT, _MIRROR_ROTATION = (-1, 1, 1), (1, -1, -1, 1)
_COMPONENTS = {np.dtype("<f4"): 5126, np.dtype("<u2"): 5123, np.dtype("<u4"): 5125}
_VERTICES, _INDICES = 34962, 34963


def to_linear(colours):
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)


def to_glb(model):
    writer = _Writer(model)
    for joint in model.joints.values():
        writer.add_node(joint)
    for name, clip in model.clips.items():
        writer.add_animation(name, clip)
    return writer.finish()


class _Writer:
    def __init__(self, model):
        self._model = model
        self._nodes = {}
        self._binary = bytearray()
        self._document = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"name": model.name, "nodes": []}]}

    def add_node(self, joint):
        position, rotation = joint.local_rest()
        node = {"name": joint.name, "translation": (position * _MIRROR_POINT * self._model.size).tolist(),
                "rotation": (rotation * _MIRROR_ROTATION).tolist()}
        if len(joint.shape):
            node["mesh"] = self._add_mesh(joint)
        self._nodes[joint] = self._append("nodes", node)
        siblings = (self._document["nodes"][self._nodes[joint.parent]].setdefault("children", []) if joint.parent
                    else self._document["scenes"][0]["nodes"])
        siblings.append(self._nodes[joint])

    def add_animation(self, name, clip):
        """Every clip gets each channel that any clip of the model moves, so that none leaves a limb where it was."""
        count = max(round(clip.seconds * KEYS_PER_SECOND), round(clip.cycles * KEYS_PER_CYCLE))
        times = np.linspace(0, 1, count + 1)
        animation = {"name": name, "samplers": [], "channels": []}
        inputs = self._add_accessor(times * clip.seconds, bounded=True)
        for joint, channel in dict.fromkeys(key for other in self._model.clips.values() for key in other.motions):
            position, rotation, scale = clip.sample(joint, times)
            values = {MOVE: position * _MIRROR_POINT * self._model.size, TURN: rotation * _MIRROR_ROTATION,
                      SCALE: scale}
            animation["channels"].append({"sampler": len(animation["samplers"]),
                                          "target": {"node": self._nodes[joint], "path": channel}})
            animation["samplers"].append({"input": inputs, "output": self._add_accessor(values[channel])})
        if not animation["channels"]:
            raise ValueError(f"the clip {name} moves nothing")
        self._append("animations", animation)

    def finish(self):
        if self._binary:
            self._append("buffers", {"byteLength": len(self._binary)})
        text = json.dumps(self._document, separators=(",", ":"), allow_nan=False).encode()
        chunks = ((b"JSON", text + b" " * (-len(text) % 4)), (b"BIN\0", self._binary))
        body = b"".join(struct.pack("<I4s", len(data), kind) + data for kind, data in chunks if data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body

    def _append(self, table, item):
        self._document.setdefault(table, []).append(item)
        return len(self._document[table]) - 1

    def _add_mesh(self, joint):
        corners = joint.to_local(joint.shape).scale(self._model.size).flip().corners
        if not np.isfinite(corners).all():
            raise ValueError(f"the shape of {joint.name} has a point that is not a number")
        glows = (corners[:, 0, GLOW] > 0.5) & (joint.material is None)
        groups = ((corners[~glows], joint.material or "lit"), (corners[glows], "glow"))
        primitives = [self._primitive(group, material, corners[..., UV].any())
                      for group, material in groups if len(group)]
        return self._append("meshes", {"name": joint.name, "primitives": primitives})

    def _primitive(self, corners, material, has_uvs):
        rows = np.ascontiguousarray(corners[..., :UV.stop].reshape(-1, UV.stop).round(4) + 0.0, np.float32)
        _, firsts, indices = np.unique(rows.view(f"V{rows.strides[0]}").ravel(), return_index=True, return_inverse=True)
        vertices = rows[firsts]
        colours = vertices[:, COLOUR].copy()
        colours[:, :3] = to_linear(colours[:, :3])
        attributes = {"POSITION": vertices[:, POSITION], "NORMAL": unit(vertices[:, NORMAL]), "COLOR_0": colours}
        if has_uvs:
            attributes["TEXCOORD_0"] = vertices[:, UV]
        return {"attributes": {name: self._add_accessor(values, target=_VERTICES, bounded=name == "POSITION")
                               for name, values in attributes.items()},
                "indices": self._add_accessor(indices, "<u2" if len(vertices) < 0xFFFF else "<u4", _INDICES),
                "material": self._material(material)}

    def _material(self, name):
        names = [material["name"] for material in self._document.get("materials", [])]
        if name in names:
            return names.index(name)
        material = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0, "roughnessFactor": 0.7}}
        return self._append("materials", material | ({"emissiveFactor": [1, 1, 1]} if name == "glow" else {}))

    def _add_accessor(self, values, kind="<f4", target=None, bounded=False):
        values = np.ascontiguousarray(values, kind).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._binary), "byteLength": values.nbytes}
        self._binary += values.tobytes() + b"\0" * (-values.nbytes % 4)
        accessor = {"bufferView": self._append("bufferViews", view | ({"target": target} if target else {})),
                    "componentType": _COMPONENTS[values.dtype], "count": len(values),
                    "type": "SCALAR" if values.shape[1] == 1 else f"VEC{values.shape[1]}"}
        if bounded:
            accessor |= {"min": values.min(0).tolist(), "max": values.max(0).tolist()}
        return self._append("accessors", accessor)
