program f1;
var m: array[1..5] of integer; i, t: integer;
function fact(n: integer): integer;
begin
  if n <= 1 then fact := 1
  else fact := n * fact(n - 1);
end;
function loud(x: integer): integer;
begin
  write('[', x, ']');
  loud := x * 2;
  result := result + 1;
end;
procedure swap(var a, b: integer);
var t: integer;
begin
  t := a; a := b; b := t;
end;
procedure fill(n: integer);
var i: integer;
begin
  for i := 1 to n do m[i] := n - i;
  if n > 100 then exit;
  writeln('filled');
end;
function fib(n: integer): integer;
begin
  if n < 2 then begin fib := n; exit end;
  fib := fib(n - 1) + fib(n - 2);
end;
begin
  writeln(fact(5), ' ', fact(1));
  writeln('a', loud(3), 'b', loud(loud(1)));
  fill(5);
  for i := 1 to 4 do
    if m[i] > m[i + 1] then swap(m[i], m[i + 1]);
  for i := 1 to 5 do write(m[i]);
  writeln;
  t := 7; i := 9; swap(t, i); writeln(t, i);
  writeln(fib(15));
  writeln(fact(13));
end.
