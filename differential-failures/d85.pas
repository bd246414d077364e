{ differential.py --seed 103 --classes effects,extremes,input,source,stale: program 85 } program d85;
var
  v0, v1, v2, v3, v4, c1, c2, c4, c5: integer;
  w0: int64;
  s0: string; // to the line's end
  b0, b1: boolean;
  a0: array[1..3] of integer;
(* a note *)
  m0: array[-1..2, 0..1] of integer;
  ch0: char;
function e0: integer; (* here *)
begin
{ a note }
  Result := (v3 mod 10);
  v1 := v1 + 3;
end;

function e1(x: integer): integer;
begin { here }
  v1 := v1 + 6;
  e1 := 4;
  e1 := e1 + 2;
end;

function ec0: char;
{ a comment of
  two lines }
begin
  a0[2] := (v2 mod 100) - (v2 mod 10) + (v3 mod 100);
  w0 := 4294967295;
  Result := chr(65 + abs(v0 mod 26));
end;

(* outer (* inner *) still outer *)
function ev0(var x: integer): integer;
begin
(* outer (* inner *) still outer *)
  x := x + 4;
  v1 := v1 + 2;
  Result := x mod 1000 + v1 mod 10;
end; { here }

procedure q0(var x, y: integer);
begin
  x := x + 5;
  y := y mod 1000 + x mod 1000;
  v1 := v1 mod 100 + 2;
  writeln('q0 ', x, ' ', y, ' ', v1); // to the line's end
end;
 { here }
procedure p1(a, b, c: integer); (* here *)
begin
  writeln('p1 ', a, ' ', b, ' ', c);
// a note
end;
{ outer { inner } still outer }

begin
  v0 := 46341;
  v1 := 1000000;
  v3 := 10; // to the line's end
  v4 := 1;
  b0 := true;
  b1 := false;
  s0 := 'abc';
  for c4 := 1 to 3 do a0[c4] := c4 * -7;
{ a comment of
  two lines }
  for c5 := -1 to 2 do for c2 := 0 to 1 do m0[c5, c2] := c5 * 10 + c2;
{ outer { inner } still outer }
  s0 := 'world!';
  writeln(s0:9, e0():2, ((-1000)), -((m0[-1 + abs(v0 mod 4)][0 + abs(v0 mod 2)]) - ((w0 + 4294967295))));
  b0 := not (e0 > v1) and b0 or odd((((w0 div 2147483648)) - v3)) and b1 or not odd(w0);
  write(pred(9223372036854775807), 2:10, v0:e1(e1(10)), 'a b':1);
  v2 := (((-10)) div v2) + e0;
  writeln('[', s0, ']'); { here }
{ a note }
  v4 := ev0(v2);
  inc(w0);
  v1 := (m0[-1 + abs(v2 mod 4), 0 + abs(v3 mod 2)]);
{ a comment of
  two lines }
  c1 := 0;
// a note
  while (c1 < 2) and (b1 and (3 <> (not v4))) do
  begin
    c1 := c1 + 1; // to the line's end
    c5 := 0; // to the line's end
    repeat
      c5 := c5 + 1;
      a0[1 + (a0[1 + abs(((v3)) mod 3)]) mod 3] := ((ord(s0[1 + abs((c5 + (a0[1 + abs(((ev0(a0[2]) mod c1)) mod 3)])) mod 10)])) div v2);
    until (c5 >= 6) or (ev0(a0[1 + abs((v1) mod 3)]) >= v4 + 1);
    if ((length(s0) <= (-1073741824))) = ((-2147483648) <> a0[3]) then
      if not (b1) and (s0[1] = 'l') or (a0[2] <> e0()) then
      begin (* here *)
        if not odd(c1) or ((v4) <> (v0 + ev0(a0[1 + abs((2 div v3) mod 3)]))) and b0 then
          if (m0[-1 + abs(v2 mod 4), 0 + abs(v4 mod 2)] = e0()) then
            a0[1 + abs(c1) mod 3] := -(w0);
      end
      else
        a0[2] := (((v0 + ((a0[1 + abs((m0[-1 + abs(w0 mod 4)][0 + abs(c1) mod 2]) mod 3)] + e1((v3))))) * ((((not w0)) * c1)))) + ((v0 or 4294967296)); (* here *)
  end; { here }
  writeln('end');
// a note
end.
