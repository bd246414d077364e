{ differential.py --seed 101 --classes effects,extremes,input,source,stale: program 94 } program d94;var  v0, v1, v2, c1, c2, c3, c4, c5: integer;  w0: int64;  s0: string;
  b0: boolean;  a0: array[2..7] of integer;  m0: array[0..2, 2..4] of integer;  ch0: char;function e0: integer;begin (* here *)  Result := (v0 mod 5);
  v1 := v1 + 7; // to the line's end  w0 := (-9223372036854775807);
  m0[1, 2] := (v1 mod 10) + (v0 mod 7) + (v2 mod 100);
end;

function e1(x: integer): integer; (* here *)begin (* here *)
  writeln('e1 ', v0);// one// two
  Result := 7 + (x mod 5) - (v0 mod 5);
end;function ec0: char; (* here *)
begin
  v2 := v2 + 5; { here }
  v2 := v2 + 5; { here }  Result := chr(65 + abs(v2 mod 26));end; // to the line's endprocedure q0(var x, y: integer);
begin (* here *)  y := y mod 1000 + x mod 1000; // to the line's end
  v1 := v1 mod 100 + 9; // to the line's end
  x := x + 3;
  writeln('q0 ', x, ' ', y, ' ', v1); (* here *)end;
procedure p1(a, b, c: integer);(* outer (* inner *) still outer *)
begin
  writeln('p1 ', a, ' ', b, ' ', c);end;
 // to the line's end
begin // to the line's end
  v0 := 2147483646;
  v1 := 2;{ a comment of
  two lines }
  v2 := (-5);
  w0 := (-2147483648);
  b0 := true;
  s0 := 'Hello';
  for c3 := 2 to 7 do a0[c3] := c3 * 1000;
(* outer (* inner *) still outer *)
  for c1 := 0 to 2 do for c4 := 2 to 4 do m0[c1, c4] := c1 * 10 + c4;  s0 := '';
  c2 := 0;  while (c2 < 5) and (((e0() < v1 + 1)) and not b0) do  begin    c2 := c2 + 1;
    for c5 := 6 downto 3 do
      v0 := -2147483648;
    c4 := 0;(* outer (* inner *) still outer *)
    repeat
      c4 := c4 + 1;
      v1 := (v1); { here }
      b0 := b0 or ((s0[7] >= 'l')) and b0 or (((e1((((v0 + e1(v1 * c4))) * v2)))) div c4 > ((-2147483649)));    until (c4 >= 3) or (a0[2 + abs(((((e0 - m0[0 + abs(w0 mod 3)][2 + abs(v1 mod 3)])) mod 3)) mod 6)] > ((v1 * e1(e1((v0))))) - pred(w0));
// one
// two
  end;  v0 := 8;
  v1 := (v2 div w0);
  a0[2 + abs((a0[5] * 2147483646 * 2000000000) mod 6)] := -w0 div a0[7];
  a0[2 + abs((m0[0 + abs(v1 mod 3), 2 + abs(v1 mod 3)]) mod 6)] := 2147483646;  writeln('end');
end.