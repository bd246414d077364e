{ Binary search in a sorted array: compare with the middle cell
  and keep only the half where the value can still be. }
program binary_search;
const
  n = 10;
var
  a: array[1..n] of integer;
  i, x, left, right, mid: integer;
begin
  randomize;
  a[1] := random(5);
  for i := 2 to n do
    a[i] := a[i - 1] + random(5) + 1;   { each larger than the last }
  for i := 1 to n do
    write(a[i]:4);
  writeln;
  x := a[random(n) + 1] + random(2);   { a value of the array, or one more }
  writeln('Looking for ', x);
  left := 1;
  right := n;
  repeat
    mid := (left + right) div 2;
    if a[mid] < x then
      left := mid + 1               { x can only be right of mid }
    else
      right := mid - 1;             { or at mid, or left of it }
  until (left > right) or (a[mid] = x);
  if a[mid] = x then
    writeln('Found at position ', mid)
  else
    writeln('Not found');
end.
