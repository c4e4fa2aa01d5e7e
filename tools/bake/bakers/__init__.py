"""One module for each kind of source; the bake finds them by itself.

A baker's `plan()` is a generator. It yields a list of jobs, and is resumed with their results ({name: Blob} for each)
once all have succeeded, so that it can yield further jobs that build on them. copies.py is the shortest example.
"""
